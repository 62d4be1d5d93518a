/*
 * Ties a header and a menu together through their pointers back to the drop-down. A header click
 * opens the menu by moving it under the canvas, and closing moves it back under the drop-down. A
 * choice, by click or by call, ends in Chosen, which updates the header labels and the selection
 * before telling the listener.
 */
#include "Ox/extras/ui/UiComboBox.h"

#include <stdexcept>

#include "Engine/ui/Button.h"
#include "Ox/ui/FirstButton.h"
#include "Ox/util/Hierarchy.h"

namespace Ox {

using namespace Engine;

namespace {

// Fails with the path and the missing name, rather than handing an empty node to the set-up that
// follows.
NodeRef part(const NodeRef& go, std::string_view name) {
    NodeRef found = Finder::FindBfs(go, name);
    if (!found) throw std::runtime_error(fmt::format("{} has no {}", go->path(), name));
    return found;
}

/// The open menu goes under the canvas that holds the drop-down, to be drawn above everything on it.
NodeRef canvasOf(const NodeRef& node) {
    for (NodeRef at = node; at; at = at->parent())
        if (at->name == "Canvas") return at;
    throw std::runtime_error(node->path() + " is not under a Canvas");
}

} // namespace

void UiComboBox::Init(NodeRef go) {
    Root = std::move(go);
    // The back pointers are needed by the click handlers, which reach the other half through them.
    Header.ComboBox = this;
    Header.Init(Root);
    Menu.ComboBox = this;
    Menu.Init(Root);
}

void UiComboBoxHeader::Init(const NodeRef& go) {
    Root = part(go, "Header");
    Normal = Root->find("Normal");
    Pressed = Root->find("Pressed");
    txt1 = Normal->get<Engine::Text>("Text");
    txt2 = Pressed->get<Engine::Text>("Text");
    txt1->setText("");
    txt2->setText("");
    Normal->setActive(true);
    Pressed->setActive(false);
    Normal->get<Button>()->onClick.add([self = Ref<UiComboBoxHeader>(this)] {
        if (self) self->ShowPressed();
    });
    Pressed->get<Button>()->onClick.add([self = Ref<UiComboBoxHeader>(this)] {
        if (self) self->ShowNormal();
    });
}

void UiComboBoxHeader::ShowPressed() {
    Normal->setActive(false);
    Pressed->setActive(true);
    const NodeRef& menu = ComboBox->Menu.Root;
    menu->setActive(true);
    // Keep::World holds the menu in its place on the screen while its parent changes.
    menu->setParent(canvasOf(ComboBox->Root), Keep::World);
    menu->moveToFront();
}

void UiComboBoxHeader::ShowNormal() {
    Normal->setActive(true);
    Pressed->setActive(false);
    const NodeRef& menu = ComboBox->Menu.Root;
    menu->setActive(false);
    menu->setParent(ComboBox->Root, Keep::World);
}

void UiComboBoxMenu::Init(const NodeRef& go) {
    // Looked up once and kept, because an open menu is no longer below the drop-down and a later
    // search there would miss it.
    Root = part(go, "Menu");
    Root->setActive(false);
    Root->get<Button>("btnHide")->onClick.add([self = Ref<UiComboBoxMenu>(this)] {
        if (self) self->ComboBox->Header.ShowNormal();
    });
    Radio.Init(Root->find("Items"));
    Radio.OnCheckedChanged = [self = Ref<UiComboBoxMenu>(this)](int idx) {
        if (self) self->Chosen(idx);
    };
}

void UiComboBoxMenu::Chosen(int idx) {
    // The listener is called last, so it already finds the new header text, SelectedName and
    // SelectedIndex.
    UpdateHeaderText(idx);
    ComboBox->SelectedName = Radio.SelectedItemName();
    ComboBox->SelectedIndex = idx;
    if (ComboBox->OnCheckedChanged) ComboBox->OnCheckedChanged(idx);
}

void UiComboBoxMenu::SetSelectedIndex(int idx) {
    Radio.Select(idx);
    Chosen(idx);
}

void UiComboBoxMenu::SetSelectedName(std::string_view name) {
    const auto& items = Radio.Items();
    // With duplicate names the first item wins.
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i].Root->name == name) return SetSelectedIndex(i);
}

void UiComboBoxMenu::UpdateHeaderText(int idx) {
    const auto& label = Radio.Items().at(idx).Text;
    // An item without a label empties the header text.
    const std::string text = label ? label->text() : "";
    // Both labels get the text, since opening and closing only swap which of the two buttons is
    // shown.
    ComboBox->Header.txt1->setText(text);
    ComboBox->Header.txt2->setText(text);
}

} // namespace Ox
