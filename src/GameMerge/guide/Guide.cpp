/*
 * Walks through the tutorial script: `init` loads it and copies the two hands, `next` moves `idx`
 * on and puts a hand on the step's cell, and `checkMove` and `checkClick` compare the player's
 * action with that step. They all read the step through `currentStep`. Once `next` runs past the
 * last step and drops the script, there is no step, and both checks accept everything.
 */
#include "GameMerge/guide/Guide.h"

#include "GameMerge/board/Map.h"
#include "GameMerge/guide/GuideData.h"
#include "GameMerge/scene/WorldNode.h"
#include "GameMerge/ui/UiMain.h"

namespace GameMerge {
namespace {

// Null without a script, before the first step and past the last one, so callers need a single
// test.
const GuideData::Item* currentStep() {
    if (!GuideData::ins || Guide::idx < 0 || Guide::idx >= static_cast<int>(GuideData::ins->data.size()))
        return nullptr;
    return &GuideData::ins->data[static_cast<size_t>(Guide::idx)];
}

/// The centre of a cell, in the UI root's space.
Engine::Vec2 cellOnUi(Engine::Vec2i coord) {
    // Without a cell, the point falls back to the origin of the board's item node.
    const Cell* cell = Map::getCell(coord);
    const Engine::Vec2 local = cell ? cell->presentation.localPos : Engine::Vec2(0);
    const Engine::Vec3 world = WorldNode::ins().entity->toWorld(Engine::Vec3(local, 0));
    return UiMain::ins().root->toLocal(Engine::Vec2(world));
}

void showAt(const Engine::NodeRef& hand, Engine::Vec2 point) {
    hand->setActive(true);
    hand->moveToFront();
    hand->setPosition(point);
}

} // namespace

void Guide::init() {
    GuideData::ins = std::make_unique<GuideData>();
    GuideData::ins->load();
    idx = -1;
    const Engine::NodeRef hands = Engine::Templates::get(TemplatePath);
    finger = hands->find("Anim/RightToLeft")->copy(UiMain::ins().root);
    finger2 = hands->find("Anim/Click")->copy(UiMain::ins().root);
    finger->setActive(false);
    finger2->setActive(false);
    // This has to come before `next`: with an empty script, `next` ends the tutorial at once and
    // switches the buttons on again.
    setUiEnabled(false);
    next();
}

void Guide::next() {
    if (!GuideData::ins) return;
    // With two steps, `idx` goes 0, 1, 2; at 2 there is no step left and the tutorial ends.
    ++idx;
    finger->setActive(false);
    finger2->setActive(false);
    if (const GuideData::Item* step = currentStep()) {
        const Engine::Vec2 p = cellOnUi(step->coord1);
        if (step->type == "Merge")
            showAt(finger, p);
        else if (step->type == "Emitter")
            showAt(finger2, p);
        else if (step->type == "CompleteGoal")
            completeGoal(p);
        return;
    }
    setUiEnabled(true);
    GuideData::ins.reset();
}

bool Guide::checkMove(Engine::Vec2i coord1, Engine::Vec2i coord2) {
    const GuideData::Item* step = currentStep();
    return !step || (step->coord1 == coord1 && step->coord2 == coord2);
}

bool Guide::checkClick(Engine::Vec2i coord) {
    const GuideData::Item* step = currentStep();
    return !step || step->coord1 == coord;
}

void Guide::completeGoal(Engine::Vec2) {
    const Engine::NodeRef hand = finger2;
    // The callback has to kill its own tween, whose handle exists only after `every` returns, so
    // both share a handle that is filled in afterwards.
    auto search = std::make_shared<Engine::Tween>();
    *search = Engine::every(hand, 0, [search, hand] {
        for (const auto& goal : UiMain::ins().goal.goalItems) {
            const Engine::Ref<Engine::Button> button = goal->btnComplete;
            if (!goal->root->isShown() || !button->node()->isShown()) continue;
            search->kill();
            const Engine::NodeRef target = button->node();
            // Reads the button's position at each run, so the hand keeps up with a button that
            // moves.
            const Engine::Tween follow = Engine::every(hand, 0, [hand, target] {
                if (!target) return;
                showAt(hand, Engine::Vec2(hand->parent()->toLocal(target->worldPosition())));
            });
            // The follow ends before `next` hides the hand; still running, it would show the hand
            // again.
            button->onClick.add([follow] {
                follow.kill();
                next();
            });
            return;
        }
    });
}

void Guide::setUiEnabled(bool enabled) {
    for (const Engine::Ref<Engine::Button>& button : UiMain::ins().entityDetail.root->allBelow<Engine::Button>(true))
        button->enabled = enabled;
}

} // namespace GameMerge
