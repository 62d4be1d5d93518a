/*
 * Builds popups from templates. `instantiate` copies the template and adds the component, whose
 * `onAttach` binds the popup, the text and the buttons; the factories then set the message and
 * show the box where they are meant to.
 */
#include "Common/ui/Dialogs.h"

#include <fmt/core.h>

#include <stdexcept>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/scene/SceneLayers.h"
#include "Engine/scene/Templates.h"

namespace Common {

using namespace Engine;

namespace {

template <class Box>
Ref<Box> instantiate(const NodeRef& parent = {}) {
    // The factories use `text` and `popup` as soon as this returns, so `onAttach` must have bound
    // them by then.
    return Templates::instantiate(Box::TemplatePath, parent)->template add<Box>();
}

} // namespace

// Has to come first in each `onAttach`: `closingButton` searches below `root` and compares with
// the popup's own close button.
void TextPopup::bindPopup() {
    root = node();
    popup.Init(root).setDestroyIfClose();
    text = root->get<Text>("Text");
}

Ref<Button> TextPopup::closingButton(std::string_view name) const {
    const NodeRef found = root->search(name);
    // A template without the button fails here, with its path and the button's name, rather than
    // later on a null reference.
    if (!found) throw std::runtime_error(fmt::format("{} has no {}", root->path(), name));
    Ref<Button> button = found->get<Button>();
    // The shell closes on its own close button already.
    if (button != popup.ButtonClose)
        button->onClick.add([popup = Ref<const Ox::UiPopup>(&popup)] {
            // The listener holds a reference that is tested on each click, as the popup may be
            // gone by then.
            if (popup) popup->Close();
        });
    return button;
}

Ref<UiDialog> UiDialog::create() { return instantiate<UiDialog>(); }

Ref<UiDialog> UiDialog::createAndShow() {
    Ref<UiDialog> box = instantiate<UiDialog>(SceneLayers::canvas());
    box->show();
    return box;
}

Ref<UiDialog> UiDialog::createAndShow(std::string message) {
    return createAndShow(SceneLayers::popupLayer(), std::move(message));
}

Ref<UiDialog> UiDialog::createAndShow(const NodeRef& parent, std::string message) {
    Ref<UiDialog> box = instantiate<UiDialog>(parent);
    // The message goes in before the box is shown, so the template's own text does not appear.
    box->text->setText(std::move(message));
    box->show();
    return box;
}

void UiDialog::onAttach() {
    bindPopup();
    btnClose = closingButton("btnClose");
    btnOK = closingButton("btnOK");
    ButtonClickSoundSetter::add(root);
}

Ref<UiDialogOKCancel> UiDialogOKCancel::create(const NodeRef& parent, std::string message) {
    Ref<UiDialogOKCancel> box = instantiate<UiDialogOKCancel>(parent);
    box->text->setText(std::move(message));
    box->show();
    return box;
}

void UiDialogOKCancel::onAttach() {
    bindPopup();
    btnClose = closingButton("btnClose");
    btnOK = closingButton("btnOK");
    btnCancel = closingButton("btnCancel");
    ButtonClickSoundSetter::add(root);
}

Ref<UIDescription> UIDescription::create() { return instantiate<UIDescription>(); }

// Binds no buttons of its own; closing is left to the popup shell.
void UIDescription::onAttach() {
    bindPopup();
    ButtonClickSoundSetter::add(root);
}

} // namespace Common
