// Changes of scene after start-up: the curtain closes, the small scene "SceneChange" clears up after the old scene
// and loads the new one, and the curtain opens over it.
#pragma once

#include <string>

#include "Engine/scene/Component.h"

namespace Common::SceneChange {

/// The scene that the change under way goes to.
inline std::string id;

/// A second call before the curtain has closed restarts the close, and its scene wins.
void exe(std::string sceneName);

} // namespace Common::SceneChange

/// The entry of the scene "SceneChange".
class EntrySceneChange : public Engine::Copyable<EntrySceneChange> {
public:
    void onAttach() override;
    void start() override;
};
