// A drop-down: the header "Header" shows the choice and opens the menu "Menu", a radio group of items.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "Ox/extras/ui/UiRadio.h"

namespace Ox {

class UiComboBox;

/// "Header" has the buttons "Normal" (closed: a click opens the menu) and "Pressed" (open: a click closes it), each
/// with a label "Text".
class UiComboBoxHeader : public Engine::Object {
public:
    void Init(const Engine::NodeRef& go);
    /// Closes the menu and puts it back under the drop-down.
    void ShowNormal();

    Engine::NodeRef Root;
    UiComboBox* ComboBox = nullptr;
    Engine::NodeRef Normal, Pressed;
    Engine::Ref<Engine::Text> txt1, txt2;

private:
    void ShowPressed();
};

/// "Menu" has the button "btnHide", which closes it, and the radio group "Items". Choosing an item leaves it open.
class UiComboBoxMenu : public Engine::Object {
public:
    void Init(const Engine::NodeRef& go);
    /// Tells the drop-down's listener, as a click does.
    void SetSelectedIndex(int idx);
    /// None of that name changes nothing and tells nobody.
    void SetSelectedName(std::string_view name);

    Engine::NodeRef Root;
    UiComboBox* ComboBox = nullptr;
    UiRadio Radio;

private:
    void Chosen(int idx);
    void UpdateHeaderText(int idx);
};

/// Header and menu live in it and their listeners hold them by handle, so it is not copied.
class UiComboBox : public Engine::Object {
public:
    UiComboBox() = default;
    UiComboBox(const UiComboBox&) = delete;
    UiComboBox& operator=(const UiComboBox&) = delete;

    void Init(Engine::NodeRef go);
    void SetSelectedIndex(int idx) { Menu.SetSelectedIndex(idx); }
    void SetSelectedName(std::string_view name) { Menu.SetSelectedName(name); }

    Engine::NodeRef Root;
    int SelectedIndex = -1;
    std::optional<std::string> SelectedName;
    std::function<void(int)> OnCheckedChanged;
    UiComboBoxHeader Header;
    UiComboBoxMenu Menu;
};

} // namespace Ox
