/*
 * Binds the board's interface to the current scene: it finds the root, finds or creates the HUD,
 * then hands each widget its own node. The HUD has to exist before any widget is bound, because
 * they look up their nodes in it.
 */
#include "GameMerge/ui/UiMain.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/scene/SceneChange.h"
#include "Common/scene/SceneLayers.h"
#include "GameMerge/shop/UiShop.h"

namespace GameMerge {
namespace {

constexpr const char* HudName = "Hud";
/// Where the exit button goes back to.
constexpr const char* RestaurantScene = "GameSim";

} // namespace

bool UiMain::isUp() { return static_cast<bool>(ins().root); }

void UiMain::init() {
    root = Engine::Scenes::find("Canvas/Ui");
    Common::SceneLayers::setPopupLayer(root);
    hud = root->tryFind(HudName);
    if (!hud) {
        hud = Engine::Templates::instantiate(HudTemplate, root);
        // Given the name searched for above, so a later lookup under this root finds this copy.
        hud->name = HudName;
    }
    entityDetail.init(hud);
    goal.init(hud);
    hud->find("Bottom/btnExit")->onClick([] { Common::SceneChange::exe(RestaurantScene); });
    hud->find("Bottom/btnShop")->onClick([this] { UiShop::create(root); });
    money.init(hud->find("Top/Money"));
    money3.init(hud->find("Top/Money3"));
    Money4.init(hud->find("Top/Money4"));
    muscle.init(hud->find("Top/Muscle"));
    entityQueue.init(hud->find("Bottom/EntityQueue"));
    Common::ButtonClickSoundSetter::add(root);
}

} // namespace GameMerge
