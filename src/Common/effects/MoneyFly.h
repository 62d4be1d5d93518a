// Sends a coin, a star or a copy of anything along an arc to a counter, which pulses when it arrives.
#pragma once

#include "Engine/Engine.h"

namespace Common {
using namespace Engine;

/// The holder of the shared templates, "Common/Misc/Prefab".
struct Prefab {
    static Prefab& ins();
    void init();

    NodeRef root;
};

/// The flight starts at `localPos` under `parent`; `speed` is in units per second.
namespace MoneyFly {
void exe(const NodeRef& original, const NodeRef& parent, Vec2 localPos, const NodeRef& target, float speed,
         Action onComplete = {});
/// Flies the holder's child "Effect/" + `id`.
void exe(const std::string& id, const NodeRef& parent, Vec2 localPos, const NodeRef& target, float speed,
         Action onComplete = {});
void money(const NodeRef& parent, Vec2 localPos, const NodeRef& target, float speed, Action onComplete = {});
void money2(const NodeRef& parent, Vec2 localPos, const NodeRef& target, float speed, Action onComplete = {});
} // namespace MoneyFly

} // namespace Common
