#include "Common/scene/SceneChange.h"

#include "Common/scene/Curtain.h"
#include "Engine/audio/Audio.h"
#include "Engine/scene/Scenes.h"

namespace Common::SceneChange {

/// The scene that stands, empty, between two others while the curtain is closed.
constexpr const char* TransitionScene = "SceneChange";

void exe(std::string sceneName) {
    id = std::move(sceneName);
    GameMt::UiGameLoading& curtain = GameMt::UiGameLoading::ins();
    curtain.init();
    curtain.show([] { Engine::Scenes::load(TransitionScene); });
}

} // namespace Common::SceneChange

void EntrySceneChange::onAttach() {
    runEveryFrame();
    // The old scene's nodes are gone by now, and with them the last holders of its sounds.
    Engine::AudioClip::releaseUnused();
}

void EntrySceneChange::start() {
    Engine::Scenes::load(Common::SceneChange::id, [] { GameMt::UiGameLoading::ins().hide(); });
}
