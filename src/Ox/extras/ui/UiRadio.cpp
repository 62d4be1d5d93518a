/*
 * Lets clicks choose one item out of a group and keeps its index and name. Init collects the items
 * and hooks their buttons; a click goes through Select, which clears every flag before setting
 * one, and then tells OnCheckedChanged.
 */
#include "Ox/extras/ui/UiRadio.h"

#include "Ox/ui/FirstButton.h"
#include "Ox/util/Hierarchy.h"

namespace Ox {

using namespace Engine;

void UiRadio::Init(NodeRef go) {
    Root = std::move(go);
    m_Items.clear();
    for (const NodeRef& child : Root->children()) {
        NodeRef flag = Finder::FindBfs(child, "CheckFlag");
        if (!flag) continue;
        // Counts items, not children: when the second of three children has no flag, the third
        // gets index 1.
        const int index = static_cast<int>(m_Items.size());
        m_Items.push_back({child, firstButton(child), std::move(flag), child->firstBelow<Engine::Text>()});
        m_Items.back().Button->onClick.add([self = Ref<UiRadio>(this), index] {
            if (!self) return;
            // Selects first, so that the callback reads the new selection.
            self->Select(index);
            if (self->OnCheckedChanged) self->OnCheckedChanged(index);
        });
    }
    UncheckAll();
}

void UiRadio::UncheckAll() {
    for (const Item& item : m_Items) item.CheckFlag->setActive(false);
    m_SelectedItemIndex = -1;
    m_SelectedItemName.reset();
}

void UiRadio::Select(int idx) {
    UncheckAll();
    const Item& item = m_Items.at(idx);
    item.CheckFlag->setActive(true);
    m_SelectedItemIndex = idx;
    m_SelectedItemName = item.Root->name;
}

void UiRadio::Select(std::string_view itemName) {
    for (int i = 0; i < static_cast<int>(m_Items.size()); ++i)
        if (m_Items[i].Root->name == itemName) return Select(i);
}

} // namespace Ox
