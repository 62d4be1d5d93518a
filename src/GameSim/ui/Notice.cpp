/*
 * Shows toasts, dialogs and descriptions through the common widgets. `toast` and `dialog` take
 * string table keys, whereas `offer` and `describe` take finished text.
 */
#include "GameSim/ui/Notice.h"

#include "Common/scene/SceneLayers.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/UiTextTip.h"
#include "GameSim/ui/Widget.h"
#include "Ox/text/StringTable.h"

namespace GameSim::Notice {

void toast(std::string_view key, float staySeconds) { UiTextTip::showDocked(Ox::StringTable::get(key), staySeconds); }

void dialog(std::string_view key) { Common::UiDialog::createAndShow(Ox::StringTable::get(key)); }

// The dialog is already showing when its OK button gets the new label and the extra click action.
// Only that button runs `onAccept`.
void offer(std::string message, std::string buttonKey, Action onAccept) {
    Ref<Button> button = Common::UiDialog::createAndShow(std::move(message))->btnOK;
    setKey(button->node(), std::move(buttonKey));
    button->onClick.add(std::move(onAccept));
}

NodeRef describe(std::string text) {
    auto description = Common::UIDescription::create();
    description->root->setParent(Common::SceneLayers::popupLayer());
    description->text->setText(std::move(text));
    description->show();
    return description->root;
}

} // namespace GameSim::Notice
