// Sends a coin, a gem or a copy of anything along an arc to a counter, which pulses when it arrives.
#pragma once

#include <string>

#include "Engine/scene/Node.h"

namespace Common::MoneyFly {

/// A copy of `original` flies from `localPos` under `parent` to `target` at `speed` units per second, and lives on
/// for a while after it lands so that its particles can fade. `onComplete` runs once, as it lands.
void exe(const Engine::NodeRef& original, const Engine::NodeRef& parent, Engine::Vec2 localPos,
         const Engine::NodeRef& target, float speed, Engine::Action onComplete = {});
/// Flies the shared template "Effect/" + `id` of `Common::Prefab`.
void exe(const std::string& id, const Engine::NodeRef& parent, Engine::Vec2 localPos, const Engine::NodeRef& target,
         float speed, Engine::Action onComplete = {});
/// A coin.
void money(const Engine::NodeRef& parent, Engine::Vec2 localPos, const Engine::NodeRef& target, float speed,
           Engine::Action onComplete = {});
/// A star.
void money2(const Engine::NodeRef& parent, Engine::Vec2 localPos, const Engine::NodeRef& target, float speed,
            Engine::Action onComplete = {});

} // namespace Common::MoneyFly
