/*
 * Keeps a row or column of copies of a hidden template, growing and shrinking it on request. Init
 * finds the template and its size and must run first; SetItemCount then brings Items to the wanted
 * number and has Arrange place them. Removed items go to m_Cache, from which later growth is
 * served before the template is copied again.
 */
#include "Ox/extras/ui/UiList.h"

#include <cmath>
#include <stdexcept>

#include "Engine/tween/Tween.h"
#include "Ox/util/Hierarchy.h"

namespace Ox {

using namespace Engine;

namespace {
constexpr float SlideSeconds = 0.5f;
}

void UiList::Init(const NodeRef& go) {
    Root = Finder::FindBfs(go, "Content");
    if (!Root) throw std::runtime_error(go->path() + " has no Content");
    m_ItemPrefab = Root->find("Item");
    m_ItemPrefab->setActive(false);
    const NodeRef size = m_ItemPrefab->tryFind("Size");
    m_ItemSize = (size ? size : m_ItemPrefab)->size();
    Items.clear();
}

void UiList::SetItemCount(int count) {
    while (static_cast<int>(Items.size()) > count) RemoveAt(static_cast<int>(Items.size()) - 1);
    while (static_cast<int>(Items.size()) < count) {
        NodeRef item;
        if (!m_Cache.empty()) {
            item = std::move(m_Cache.back());
            m_Cache.pop_back();
        } else {
            item = m_ItemPrefab->copy(Root);
        }
        item->setActive(true);
        Items.push_back(std::move(item));
    }
    Arrange(false);
}

void UiList::RemoveAt(int idx) {
    // Held here before the erase, since the node goes on to the cache; at throws on an index out
    // of range before anything has changed.
    NodeRef item = Items.at(idx);
    Items.erase(Items.begin() + idx);
    item->setActive(false);
    m_Cache.push_back(std::move(item));
}

void UiList::Arrange(bool anim) {
    if (Mode == ArrangeMode::Vertical)
        ArrangeVertical(anim);
    else
        ArrangeHorizontal(anim);
}

void UiList::place(const NodeRef& item, Vec3 at, bool anim) const {
    if (anim)
        moveTo(item, at, SlideSeconds).ease(Ease::InOutBack);
    else
        item->setPosition(at);
}

void UiList::ArrangeVertical(bool anim) {
    Vec3 at = m_ItemPrefab->position();
    for (const NodeRef& item : Items) {
        if (!item->isActive()) continue;
        place(item, at, anim);
        // With the template at y -10, items 40 high and an interval of 5, three items land at -10,
        // -55 and -100, and the content's height becomes 145.
        at.y -= m_ItemSize.y + static_cast<float>(ItemInterval);
    }
    Root->setSizeDelta({0, std::abs(at.y)});
}

void UiList::ArrangeHorizontal(bool anim) {
    Vec3 at = m_ItemPrefab->position();
    for (const NodeRef& item : Items) {
        place(item, at, anim);
        at.x += m_ItemSize.x + static_cast<float>(ItemInterval);
    }
    Root->setSizeDelta({std::abs(at.x), 0});
}

} // namespace Ox
