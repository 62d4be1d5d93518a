#include "GameMt/view/piece/EntityAnim.h"

#include "Engine/core/Random.h"
#include "Engine/core/Strings.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Text.h"
#include "GameMt/rules/board/Entity.h"

namespace GameMt {

namespace {

/// The bob of a piece that reacts to hits, in board units, and each of its legs in seconds.
constexpr float ShakeRise = 15;
constexpr float ShakeLegSeconds = 0.1f;
/// Its wobble turns by a whole number of degrees in [min, max).
constexpr int ShakeDegreesMin = 2, ShakeDegreesMax = 5;

void playChild(const Entity& e, std::string_view child, std::string_view state) {
    const Engine::NodeRef& root = e.presentation.root;
    if (!root) return;
    if (const Engine::NodeRef node = root->tryFind(child))
        EntityAnimPlay::play(node->tryGet<Engine::Animator>(), state);
}

/// Straight from the start, whether the state exists or not: the art always has it.
void playChildDirectly(const Entity& e, std::string_view child, std::string_view state) {
    const Engine::NodeRef& root = e.presentation.root;
    if (!root) return;
    if (const Engine::NodeRef node = root->tryFind(child))
        if (const auto animator = node->tryGet<Engine::Animator>()) animator->play(state);
}

/// The bones play `state`, once or looping, and then idle.
void skeleton(const Entity& e, std::string_view state, bool thenIdle, bool loop = false) {
    const auto& g = e.presentation.skeletonGraphic;
    if (!g || !g->has(state)) return;
    g->play(state, loop);
    if (thenIdle && g->has("Idle")) g->queue("Idle", true);
}

} // namespace

void EntityAnimPlay::play(const Engine::Ref<Engine::Animator>& animator, std::string_view name) {
    if (animator && animator->has(name)) animator->play(name);
}

void EntityAnimPlay::appear(Entity& e) {
    play(e.presentation.animator, "Appear");
    switch (e.skill.type) {
    case SkillType::BombArea: playChild(e, "Wire", "Appear"); break;
    case SkillType::Flyer: playChild(e, "Part2", "Appear"); break;
    case SkillType::Rainbow: playChild(e, "Outline", "Appear"); break;
    default: break;
    }
}

void EntityAnimPlay::fly(Entity& e) { play(e.presentation.animator, "Fly"); }

void EntityAnimPlay::idle(Entity& e) {
    play(e.presentation.animator, "Idle");
    skeleton(e, "Idle", false, true);
    if (!e.presentation.skeletonGraphic && e.skill.type == SkillType::Rainbow) playChildDirectly(e, "Outline", "Idle");
}

void EntityAnimPlay::fall(Entity& e) {
    play(e.presentation.animator, "Fall");
    skeleton(e, "Fall", true);
}

void EntityAnimPlay::landing(Entity& e) {
    play(e.presentation.animator, "Landing");
    skeleton(e, "Landing", true);
}

void EntityAnimPlay::hurt(Entity& e) {
    play(e.presentation.animator, "Hurt");
    skeleton(e, "Hurt", true);
}

void EntityAnimPlay::collected(Entity& e) {
    play(e.presentation.animator, "Collected");
    skeleton(e, "Collected", false, true);
}

void EntityAnimPlay::activate(Entity& e) {
    play(e.presentation.animator, "Activate");
    if (e.skill.type == SkillType::Rainbow) playChildDirectly(e, "Outline", "Activate");
    if (e.skill.type == SkillType::BombArea) playChildDirectly(e, "Wire", "Activate");
}

void EntityAnimPlay::hp(Entity& e) {
    const Engine::NodeRef& root = e.presentation.root;
    if (!root) return;
    const int hp = e.life.hp;
    if (const Engine::NodeRef number = root->tryFind("Main/txtHp"))
        if (const auto text = number->tryGet<Engine::Text>()) {
            text->setText(hp);
            return;
        }
    if (!e.presentation.animator) return;
    play(e.presentation.animator, "Hp" + std::to_string(hp));
    if (const Engine::NodeRef parts = root->tryFind("Part"))
        for (const Engine::NodeRef& part : parts->children())
            if (const std::optional<int> least = Engine::tryParseInt(part->name)) part->setActive(hp >= *least);
}

void EntityAnimPlay::shake(Entity& e) {
    const Engine::NodeRef& root = e.presentation.root;
    if (!e.presentation.hitAnim || !root) return;
    // The bob and the wobble belong to the picture, so that what moves the piece's place and drops the tweens of
    // its root, as a portal's jump does, cannot stop them halfway and leave the piece lifted or tilted for good.
    const Engine::NodeRef& picture = e.presentation.jolted();
    Engine::sequence(picture)
        .then(Engine::moveBy(picture, {0, ShakeRise, 0}, ShakeLegSeconds))
        .then(Engine::moveBy(picture, {0, -ShakeRise, 0}, ShakeLegSeconds));
    Engine::Random& chance = Engine::Random::global();
    const auto degrees = static_cast<float>(chance.range(ShakeDegreesMin, ShakeDegreesMax));
    const float sign = chance.range(0, 2) == 0 ? 1.0f : -1.0f;
    Engine::sequence(picture)
        .then(Engine::rotateTo(picture, sign * degrees, ShakeLegSeconds))
        .then(Engine::rotateTo(picture, -sign * degrees, ShakeLegSeconds))
        .then(Engine::rotateTo(picture, 0.0f, ShakeLegSeconds));
}

float AnimHelper::calcTiming(int frame, float speed, int rate) {
    return (1 / speed) * (static_cast<float>(frame) / static_cast<float>(rate));
}

std::optional<float> AnimatorHelper::getClip(const Engine::Ref<Engine::Animator>& animator, std::string_view name) {
    return animator ? animator->length(name) : std::nullopt;
}

} // namespace GameMt
