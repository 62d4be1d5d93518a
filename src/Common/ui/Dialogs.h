// The message box, the confirmation box and the text popup. Each is destroyed when it closes.
#pragma once

#include "Engine/Engine.h"
#include "Ox/ui/UiPopup.h"

namespace Common {
using namespace Engine;

/// A popup with a text.
class TextPopup : public Component {
public:
    void show() const { popup.Show(); }

    NodeRef root;
    Ref<Text> text;
    Ox::UiPopup popup;

protected:
    void bindPopup();
    /// The button `name`, made to close the popup before a caller's listeners run.
    Ref<Button> closingButton(std::string_view name);
};

class UiDialog : public TextPopup {
public:
    /// Visible as it is, without a parent.
    static Ref<UiDialog> create();
    /// Under the canvas.
    static Ref<UiDialog> createAndShow();
    /// In the scene's popup layer in the restaurant, and under the canvas elsewhere.
    static Ref<UiDialog> createAndShow(std::string message);
    static Ref<UiDialog> createAndShow(const NodeRef& parent, std::string message);

    Ref<Button> btnClose, btnOK;

    void onAttach() override;
};

class UiDialogOKCancel : public TextPopup {
public:
    /// Shown at once.
    static Ref<UiDialogOKCancel> create(const NodeRef& parent, std::string message);

    Ref<Button> btnClose, btnOK, btnCancel;

    void onAttach() override;
};

/// Explains a reward or a booster.
class UIDescription : public TextPopup {
public:
    /// Visible as it is, without a parent.
    static Ref<UIDescription> create();

    void onAttach() override;
};

} // namespace Common
