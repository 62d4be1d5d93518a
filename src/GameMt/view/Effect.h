// The level's visual effects: each one a copy of a template that knows how long it plays, kept in a pool by name and
// reused, so that a level makes its effects once and plays them many times.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/anim/Animator.h"
#include "Engine/anim/Particles.h"
#include "Engine/scene/Node.h"

namespace GameMt {

struct Effect {
    /// Never measured.
    static constexpr float UnknownDuration = -1;

    /// The key it was made for and is pooled under, such as "Game/Effect/Combine/Blast".
    std::string name;
    Engine::NodeRef root;
    /// Seconds of one play.
    float duration = UnknownDuration;
    /// In walk order.
    std::vector<Engine::Ref<Engine::Particles>> ps;
    std::vector<Engine::Ref<Engine::Animator>> animator;
};
using EffectRef = std::shared_ptr<Effect>;

/// Idle effects by name.
struct EffectCache {
    static EffectCache& ins() {
        static EffectCache cache;
        return cache;
    }

    /// An idle one, else a new one; none for a name that names no template.
    EffectRef get(const std::string& name);
    EffectRef getFromCache(const std::string& name);
    /// The caller has deactivated it.
    void put(const EffectRef& effect);
    void clear();

    std::map<std::string, std::vector<EffectRef>> data;
};

namespace EffectFactory {
/// The animator clip whose length counts, and which a play starts.
inline constexpr const char* ShowClip = "Show";

EffectRef create(const std::string& name);
/// A name with a "/" is a resource path; any other is looked up among the named effects.
Engine::NodeRef getPrefab(const std::string& name);
/// Takes the copy apart into its particle systems and animators and measures the longest of them.
void init(Effect& effect, const Engine::NodeRef& go);
} // namespace EffectFactory

namespace CtrlEffect {
/// From the start: particles cleared and emitted anew, animators at the start of "Show".
void play(const Effect& effect);
} // namespace CtrlEffect

namespace EffectEmitter {
/// Played while `useEmpty` is on, in place of every effect asked for.
inline constexpr const char* EmptyEffect = "Effect/Misc/Empty";

/// Where every emitted effect is placed first: the board's effect layer while a level runs.
inline Engine::NodeRef parent;
/// A developer switch.
inline bool useEmpty = false;

/// Plays the effect under `parent`; the caller places it. With `isAutoCache` it goes back to its pool when it has
/// played, else the caller returns it. None for an unknown key.
EffectRef emit(const std::string& key, bool isAutoCache);
void autoCache(const EffectRef& effect, bool isAutoCache);
} // namespace EffectEmitter

} // namespace GameMt
