// The active scene and its roots. Scenes are content: "scenes/NAME.xml".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Node.h"

namespace Engine::Scenes {

/// Between this frame and the next, destroys the active scene and builds the named one (which may be the same).
/// `onLoaded` runs once the new scene stands, before its components start. A later request replaces this one.
void load(std::string name, Action onLoaded = {});
bool exists(std::string_view name);
/// Empty before the first scene.
const std::string& activeName();
/// Lives as long as the active scene: a tween target for "until the scene ends".
Ref<Object> active();

/// The node at a path from a root, such as "Canvas/World". Throws when there is none.
NodeRef find(std::string_view path);
NodeRef tryFind(std::string_view path);
std::vector<NodeRef> roots();
/// Makes `node` a root that outlives scene changes.
void keep(const NodeRef& node);

/// For the frame loop: carries out a requested load.
void swapIfRequested();

} // namespace Engine::Scenes
