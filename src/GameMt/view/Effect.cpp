/*
 * Effects are handed out from a pool keyed by name, and a copy is made from a template only when
 * no usable idle one is left. Emitting takes an effect, activates it, puts it under the shared
 * parent, restarts its particles and animators, and may schedule its return after its measured
 * duration. That duration is taken once, when the copy is made, so later plays reuse it.
 */
#include "GameMt/view/Effect.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Log.h"
#include "Engine/scene/Scenes.h"
#include "Engine/tween/Tween.h"
#include "GameMt/view/Prefab.h"
#include "GameMt/view/ResMgr.h"
#include "Ox/util/Hierarchy.h"

namespace GameMt {

EffectRef EffectCache::get(const std::string& name) {
    if (EffectRef idle = getFromCache(name)) return idle;
    return EffectFactory::create(name);
}

EffectRef EffectCache::getFromCache(const std::string& name) {
    // Indexing adds an empty list for a name not seen before, so the loop below needs no separate
    // check. The effect put back last is taken first.
    std::vector<EffectRef>& idle = data[name];
    // A caller may have left an effect under a node that has gone since; its copy went with it.
    while (!idle.empty()) {
        EffectRef effect = std::move(idle.back());
        idle.pop_back();
        if (effect->root) return effect;
    }
    return nullptr;
}

void EffectCache::put(const EffectRef& effect) {
    // The pool key is the effect's own name, not the key asked for: one emitted while `useEmpty`
    // is on goes back under `EmptyEffect`.
    data[effect->name].push_back(effect);
    if (effect->root) Engine::killTweens(effect->root);
}

void EffectCache::clear() { data.clear(); }

EffectRef EffectFactory::create(const std::string& name) {
    const Engine::NodeRef prefab = getPrefab(name);
    if (!prefab) return nullptr;
    auto effect = std::make_shared<Effect>();
    effect->name = name;
    init(*effect, prefab->copy());
    return effect;
}

Engine::NodeRef EffectFactory::getPrefab(const std::string& name) {
    if (name.find('/') != std::string::npos) return ResMgr::getGo(name);
    const auto& named = Prefab::ins().effect;
    const auto found = named.find(name);
    return found == named.end() ? nullptr : found->second;
}

void EffectFactory::init(Effect& effect, const Engine::NodeRef& go) {
    effect.root = go;
    effect.duration = Effect::UnknownDuration;
    Ox::Traversal::TraverseDfs(go, [&](const Engine::NodeRef& node) {
        if (const Engine::Ref<Engine::Particles> particles = node->tryGet<Engine::Particles>()) {
            // Playback is left to `CtrlEffect::play`, so a fresh copy and a pooled one start the
            // same way.
            particles->autoPlay = false;
            effect.ps.push_back(particles);
            // The longest part wins: particles with lifetime 0.5 and duration 1 give 1.5, and a
            // 2-second clip at speed 2 gives 1, so the effect lasts 1.5 seconds.
            effect.duration = std::max(effect.duration, particles->lifetime() + particles->duration());
        }
        if (const Engine::Ref<Engine::Animator> animator = node->tryGet<Engine::Animator>()) {
            if (const std::optional<float> length = animator->length(ShowClip)) {
                const float speed = animator->speed * animator->currentSpeed();
                // A stopped animator has no finite play time and would divide by zero, so it adds
                // nothing to the duration but is still recorded for playing.
                if (speed > 0) effect.duration = std::max(effect.duration, *length / speed);
            }
            effect.animator.push_back(animator);
        }
    });
}

void CtrlEffect::play(const Effect& effect) {
    for (const Engine::Ref<Engine::Particles>& particles : effect.ps) {
        if (!particles) {
            Engine::Log::error("错误：{}", effect.name);
            continue;
        }
        particles->clear();
        particles->play();
    }
    for (const Engine::Ref<Engine::Animator>& animator : effect.animator) {
        if (!animator) {
            Engine::Log::error("错误：{}", effect.name);
            continue;
        }
        animator->play(EffectFactory::ShowClip);
    }
}

EffectRef EffectEmitter::emit(const std::string& key, bool isAutoCache) {
    EffectRef effect = EffectCache::ins().get(useEmpty ? EmptyEffect : key);
    if (!effect) return nullptr;
    effect->root->setActive(true);
    effect->root->setParent(parent, Engine::Keep::Local);
    CtrlEffect::play(*effect);
    autoCache(effect, isAutoCache);
    return effect;
}

void EffectEmitter::autoCache(const EffectRef& effect, bool isAutoCache) {
    if (!isAutoCache) return;
    // On the scene rather than a board node, whose tweens the pieces' animations kill.
    Engine::after(Engine::Scenes::active(), std::abs(effect->duration), [effect] {
        if (effect->root) effect->root->setActive(false);
        EffectCache::ins().put(effect);
    });
}

} // namespace GameMt
