// The view templates of merge items and their shared overlays, loaded once a process.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"

namespace GameMerge {

namespace EntityPrefab {
/// The template object of every item view, its groups from child index 1.
inline constexpr std::string_view ResourcePath = "GameMerge/Entity/Entity";

/// Item id and view template.
inline std::unordered_map<std::string, Engine::NodeRef> data;
/// The cooldown ring, the goal tick, the web overlay and the emitter glow.
inline Engine::NodeRef cd, completeFlag, spiderWeb, emitEffect;

/// Does nothing once `data` holds templates.
void init();
/// None, after a logged error, for an id without a template.
Engine::NodeRef get(std::string_view id);
} // namespace EntityPrefab

namespace EntityIcon {
/// The first image of the item's view template, for panels; works before the board exists.
Engine::Ref<Engine::Image> getIcon(std::string_view id);
} // namespace EntityIcon

} // namespace GameMerge
