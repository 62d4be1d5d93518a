// Changes of scene, behind the curtain and by way of the scene "SceneChange".
#pragma once

#include <string>

#include "Engine/scene/Component.h"

namespace Common::SceneChange {

/// The target of the change under way.
inline std::string id;

/// A second call before the curtain has closed replaces the first.
void exe(std::string sceneName);

} // namespace Common::SceneChange

class EntrySceneChange : public Engine::Copyable<EntrySceneChange> {
public:
    void onAttach() override { runEveryFrame(); }
    void start() override;
};
