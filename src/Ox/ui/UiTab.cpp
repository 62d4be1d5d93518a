/*
 * Keeps a row of header buttons and a set of pages on the same index. A click runs through the
 * header's OnClick, which moves the highlight and emits OnSelectChanged; the listener added in
 * UiTab::Init then switches the page. A selection made in code skips the signal and sets both
 * halves directly. Pages match header items by position, so their orders must agree.
 */
#include "Ox/ui/UiTab.h"

#include <fmt/core.h>

#include <stdexcept>

#include "Ox/ui/FirstButton.h"
#include "Ox/util/Hierarchy.h"

namespace Ox {

using namespace Engine;

namespace {

NodeRef required(const NodeRef& tab, std::string_view name) {
    NodeRef found = Finder::FindBfs(tab, name);
    if (!found) throw std::runtime_error(fmt::format("{} has no \"{}\"", tab->path(), name));
    return found;
}

} // namespace

void UiTab::UiHeader::UiItem::Init(NodeRef node) {
    Root = std::move(node);
    Active = Root->find("Active");
    Deactive = Root->find("Deactive");
    btn = firstButton(Root);
}

void UiTab::UiHeader::UiItem::ShowActive(bool value) const {
    Active->setActive(value);
    Deactive->setActive(!value);
}

void UiTab::UiHeader::Init(const NodeRef& tab) {
    Root = required(tab, "Header");
    Items.clear();
    for (const NodeRef& child : Root->children()) {
        if (!child->firstBelow<Button>()) continue;
        UiItem& item = Items.emplace_back();
        item.Init(child);
        // Counts accepted items, not children: with a buttonless child between two buttons, the
        // buttons get 0 and 1.
        item.Index = static_cast<int>(Items.size()) - 1;
        // Captures the index rather than the item's address, because Items may move its elements
        // as later ones are added.
        item.btn->onClick.add([header = Ref<UiHeader>(this), index = item.Index] {
            if (header) header->OnClick(header->Items.at(static_cast<size_t>(index)));
        });
        item.ShowActive(false);
    }
}

void UiTab::UiHeader::SetCurrent(int index) {
    // The lookup comes before anything is hidden, so a bad index throws with the old highlight
    // still showing.
    const UiItem& chosen = Items.at(static_cast<size_t>(index));
    for (const UiItem& item : Items) item.ShowActive(false);
    chosen.ShowActive(true);
    CurrentIndex = index;
}

void UiTab::UiHeader::OnClick(const UiItem& item) {
    if (item.Index == CurrentIndex) return;
    const int index = item.Index;
    SetCurrent(index);
    OnSelectChanged.emit(index);
}

void UiTab::UiPageCollection::Init(const NodeRef& tab) {
    Root = required(tab, "Pages");
    pages = Root->children();
}

void UiTab::UiPageCollection::SetCurrentPage(int index) const {
    const NodeRef& chosen = pages.at(static_cast<size_t>(index));
    for (const NodeRef& page : pages) page->setActive(false);
    chosen->setActive(true);
}

// Needs at least one header item and one page, since selecting index 0 throws otherwise.
void UiTab::Init(NodeRef node) {
    Root = std::move(node);
    Header.Init(Root);
    Header.SetCurrent(0);
    Pages.Init(Root);
    Pages.SetCurrentPage(0);
    Header.OnSelectChanged.add([tab = Ref<UiTab>(this)](int index) {
        if (tab) tab->Pages.SetCurrentPage(index);
    });
}

void UiTab::SetCurrentPage(int index) {
    Header.SetCurrent(index);
    Pages.SetCurrentPage(index);
}

} // namespace Ox
