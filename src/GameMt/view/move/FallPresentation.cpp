/*
 * Shows settled fall steps as one-cell glides and plays a landing once a piece stops.
 * FallStepPresentation2 only glides, while LandingPresentation compares the pieces added for the
 * current step with those remembered from earlier ones. For each step its list has to be cleared
 * and refilled before exe, and end closes the fall. FallStepPresentation does both jobs alone,
 * going by each piece's fellStep flag. Both memories hold plain pointers in singletons and last
 * until the pieces land or reset is called.
 */
#include "GameMt/view/move/FallPresentation.h"

#include <algorithm>
#include <ranges>

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/fall/FallStep.h"
#include "GameMt/rules/feed/Emit.h"
#include "GameMt/view/piece/EntityAnim.h"

namespace GameMt {

namespace {

bool contains(const std::vector<Entity*>& list, const Entity* e) { return std::ranges::find(list, e) != list.end(); }

// Linear easing keeps the speed even, so that glides played step after step read as one fall.
void glide(Entity& e, const Cell& to, float seconds) {
    const Engine::NodeRef& view = e.presentation.root;
    if (!view) return;
    Engine::moveTo(view, to.presentation.localPos, seconds).ease(Engine::Ease::Linear);
    EntityAnimPlay::fall(e);
}

} // namespace

FallStepPresentation2& FallStepPresentation2::ins() {
    static FallStepPresentation2 presentation;
    return presentation;
}

void FallStepPresentation2::exe(const std::vector<FallStepRetItem>& items) const {
    for (const FallStepRetItem& item : items)
        if (item.e && item.cell2) glide(*item.e, *item.cell2, duration);
}

LandingPresentation& LandingPresentation::ins() {
    static LandingPresentation presentation;
    return presentation;
}

void LandingPresentation::add(Entity& e) {
    list.push_back(&e);
    if (!contains(moveMemory, &e)) moveMemory.push_back(&e);
}

void LandingPresentation::add(const std::vector<FallStepRetItem>& items) {
    // Added backwards because exe and end also walk the memory backwards: new items a, b, c are
    // remembered as c, b, a and land as a, b, c.
    for (const FallStepRetItem& item : std::views::reverse(items))
        if (item.e) add(*item.e);
}

void LandingPresentation::add(const std::vector<Entity*>& entities) {
    for (Entity* e : std::views::reverse(entities))
        if (e) add(*e);
}

void LandingPresentation::exe() {
    // Counting down lets the erase shift only entries already visited, and the test before the
    // decrement copes with an empty memory.
    for (size_t i = moveMemory.size(); i-- > 0;) {
        Entity* e = moveMemory[i];
        if (contains(list, e)) continue;
        EntityAnimPlay::landing(*e);
        moveMemory.erase(moveMemory.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void LandingPresentation::end() {
    // The memory is emptied before the first landing plays, so a second call lands nothing.
    const std::vector<Entity*> landing = std::exchange(moveMemory, {});
    for (Entity* e : std::views::reverse(landing)) EntityAnimPlay::landing(*e);
}

FallStepPresentation& FallStepPresentation::ins() {
    static FallStepPresentation presentation;
    return presentation;
}

void FallStepPresentation::exe() {
    MapTraversal::allCells([this](Cell& cell) { exe(cell); });
}

void FallStepPresentation::exe(const std::vector<FallStepRetItem>& items) {
    for (const FallStepRetItem& item : items) exe(item);
}

void FallStepPresentation::exe(const FallStepRetItem& item) {
    if (!item.e || !item.e->fall.enabled) return;
    // Only one of the two calls acts: landing returns at once for a piece that fell in this step,
    // and move needs that same flag.
    landing(*item.e);
    if (item.e->fall.fellStep && item.cell2) move(*item.e, *item.cell2);
}

void FallStepPresentation::exe(Cell& cell) {
    Entity* piece = cell.entity;
    if (!piece || !piece->fall.enabled) return;
    landing(*piece);
    if (piece->fall.fellStep) move(*piece, cell);
}

void FallStepPresentation::move(Entity& piece, const Cell& to) {
    if (!piece.presentation.root) return;
    glide(piece, to, duration);
    if (!contains(moveMemory, &piece)) moveMemory.push_back(&piece);
}

void FallStepPresentation::landing(Entity& piece) {
    if (piece.fall.fellStep) return;
    const auto remembered = std::ranges::find(moveMemory, &piece);
    if (remembered != moveMemory.end()) {
        moveMemory.erase(remembered);
        EntityAnimPlay::landing(piece);
        return;
    }
    // A piece that was spawned but has not moved since is not in the memory, so the emitter's
    // record decides whether it still lands.
    const auto& spawned = Emit::ins().entities;
    if (std::ranges::any_of(spawned, [&piece](const auto& pair) { return pair.first == &piece; }))
        EntityAnimPlay::landing(piece);
}

} // namespace GameMt
