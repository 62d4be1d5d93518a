/*
 * Shows a reward and grants it on the confirming click. show stores the id and count that onClick
 * later hands to GetAward, so show must have run before the button is pressed. showInScene does
 * the whole sequence: create, parent, show.
 */
#include "Home/award/UiGetAward.h"

#include <stdexcept>

#include "Common/scene/SceneLayers.h"
#include "Common/ui/UiMoney.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Text.h"
#include "Home/Sound.h"
#include "Home/award/GetAward.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"

namespace Home {

using namespace Engine;

Ref<UiGetAward> UiGetAward::create() {
    const NodeRef node = Templates::instantiate(TemplatePath);
    Ref<UiGetAward> popup = node->add<UiGetAward>();
    popup->root = node;
    Ox::firstButton(node)->onClick.add([popup] {
        if (popup) popup->onClick();
    });
    return popup;
}

Ref<UiGetAward> UiGetAward::showInScene(std::string awardId, int n) {
    Ref<UiGetAward> popup = create();
    popup->root->setParent(Common::SceneLayers::popupLayer(), Keep::Local);
    popup->show(std::move(awardId), n);
    return popup;
}

void UiGetAward::show(std::string awardId, int n) {
    const std::string key = "GetAward_" + awardId;
    // A reward of the tables with no line is a fault of the content: the player would be asked to take a blank.
    std::string line = Ox::StringTable::get(key, {{"Count", n}});
    if (line.empty()) throw std::runtime_error("the reward \"" + awardId + "\" has no text \"" + key + "\"");
    // Icons are matched by node name, so an id without an icon leaves them all hidden.
    for (const NodeRef& icon : root->find("Award/Icons")->children()) icon->setActive(icon->name == awardId);
    root->get<Text>("Text")->setText(std::move(line));
    Sound::ins().getAward();
    // Moved only now, because the icon loop above still compares against it.
    id = std::move(awardId);
    count = n;
}

void UiGetAward::onClick() {
    GetAward::exe(id, count);
    Common::UiMoney::refreshShown();
    // Comes last because the node owns this component, and the lines above still use its members.
    root->destroy();
}

} // namespace Home
