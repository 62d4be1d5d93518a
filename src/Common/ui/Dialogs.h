// The message box, the confirmation box and the text popup. Each is a panel on a copy of its template, and is
// destroyed when it closes.
#pragma once

#include <string>

#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "Ox/ui/UiPopup.h"

namespace Common {

/// A popup with a text, whose closing buttons close it before the listeners that callers add.
class TextPopup : public Engine::Component {
public:
    void show() { popup.Show(); }

    Engine::NodeRef root;
    Engine::Ref<Engine::Text> text;
    Ox::UiPopup popup;

protected:
    void bindPopup();
    /// The button `name` below the root, made to close the popup.
    Engine::Ref<Engine::Button> closingButton(std::string_view name) const;
};

class UiDialog : public TextPopup {
public:
    static constexpr const char* TemplatePath = "Common/Ui/Dialog";

    /// As the template is, without a parent: the caller parents it, sets the text and shows it.
    static Engine::Ref<UiDialog> create();
    /// Shown under the canvas; the caller sets the text.
    static Engine::Ref<UiDialog> createAndShow();
    /// Shown in the scene's popup layer.
    static Engine::Ref<UiDialog> createAndShow(std::string message);
    static Engine::Ref<UiDialog> createAndShow(const Engine::NodeRef& parent, std::string message);

    Engine::Ref<Engine::Button> btnClose, btnOK;

    void onAttach() override;
};

class UiDialogOKCancel : public TextPopup {
public:
    static constexpr const char* TemplatePath = "Common/Ui/DialogOkCancel";

    /// Shown at once; the caller adds its action to `btnOK`.
    static Engine::Ref<UiDialogOKCancel> create(const Engine::NodeRef& parent, std::string message);

    Engine::Ref<Engine::Button> btnClose, btnOK, btnCancel;

    void onAttach() override;
};

/// Explains a reward or a booster.
class UIDescription : public TextPopup {
public:
    static constexpr const char* TemplatePath = "Ui/Description";

    /// Visible as it is, without a parent: the caller parents it and sets the text.
    static Engine::Ref<UIDescription> create();

    void onAttach() override;
};

} // namespace Common
