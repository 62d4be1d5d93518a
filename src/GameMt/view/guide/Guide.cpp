/*
 * Runs a level's tutorial in step with its move flows. `init` picks the level's steps and copies
 * the view under the HUD; the flow hook then calls `stepBegin`, which looks up a step by the moves
 * used and hands its fields to the view parts. `act` removes the marks but leaves `item`, from
 * which `touch` goes on limiting moves. One instance serves all levels, so its state has to be
 * reset between them.
 */
#include "GameMt/view/guide/Guide.h"

#include "Engine/core/Log.h"
#include "Engine/tween/Tween.h"
#include "GameMt/Ui/UiGoal.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/UiMain.h"
#include "Ox/text/StringTable.h"

namespace GameMt {

namespace {

bool levelIsOver() {
    return GameRet::ins().ret != GameRetType::None || FlowState::ins().judgeRet != GameJudgeRet::Underway;
}

} // namespace

Guide& Guide::ins() {
    static Guide guide;
    return guide;
}

void Guide::bind() {
    FlowViews::ins().guideStep = [] { ins().stepBegin(); };
}

void Guide::release() {
    FlowViews::ins().guideStep = nullptr;
    ins().clear();
}

void Guide::init() {
    const auto& levels = GuideData::ins().data;
    const auto found = levels.find(Param::ins().id);
    data = found == levels.end() ? nullptr : &found->second;
    item = nullptr;
    root = {};
    if (!data) return;
    const Engine::NodeRef prefab = ResMgr::getGo(Template);
    const Engine::NodeRef& hud = Ui::UiMain::ins().root;
    if (!prefab || !hud) {
        Engine::Log::error("the tutorial of level {} has no view", Param::ins().id);
        // With `data` null, `stepBegin` and `act` return early and `touch` allows everything, so
        // the level plays on without a tutorial.
        data = nullptr;
        return;
    }
    root = prefab->copy(hud);
    // The cover and the hand look themselves up from the HUD as "Guide/Cell" and "Guide/Anim", so
    // the copy needs this name before their `init`.
    root->name = "Guide";
    cellCover.init(hud);
    cellAnim.init(hud);
    description.init(root);
    prop.init(root);
    prop.anim = &cellAnim;
    prop.description = &description;
    clickClear.init(root);
}

void Guide::stepBegin() {
    if (!data || levelIsOver()) return;
    const int key = PlayerMgr::ins().local.step.elapsed();
    // The count is recorded even when no step belongs to it, so a second flow at the same count
    // takes this branch too.
    if (!steps.insert(key).second) {
        // A flow that spent no move follows a prop or a reshuffle, which changed the board under the step's move.
        item = nullptr;
        return;
    }
    const auto found = data->find(key);
    item = found == data->end() ? nullptr : &found->second;
    itemStep = key;
    if (!item) return;
    // The goals have been seen by now, and their prompt would stand over the step's cells and words.
    Ui::UiGoalPrompt::dismiss();

    root->alpha = 0;
    Engine::fadeTo(root, 1.0f, FadeInSeconds);
    cellCover.exe(item->cellShield);
    cellAnim.exe(item->cellAnim_AnimId, item->cellAnim_Coord);
    if (item->descr)
        description.show(Ox::StringTable::get(*item->descr), item->descrCoord,
                         {item->descrPosOffset.x, item->descrPosOffset.y, 0.0f});
    if (item->propDescr) prop.exe(item->propIdx, Ox::StringTable::get(*item->propDescr));
    clickClear.root->setActive(item->clickClear);
}

void Guide::act() {
    if (!data) return;
    cellCover.clear();
    cellAnim.clear();
    prop.clear();
    description.clear();
}

bool Guide::touch(std::span<const Coord> coords) const {
    if (!item || !item->cellOperationOrder) return true;
    // An undo took the board back to before the step, where its move may not even be legal.
    if (PlayerMgr::ins().local.step.elapsed() != itemStep) return true;
    const std::vector<Coord>& order = *item->cellOperationOrder;
    // Order matters: with a step order of A then B, dragging B onto A is refused.
    if (coords.size() == 2) return order.size() == 2 && coords[0] == order[0] && coords[1] == order[1];
    if (coords.size() == 1) return order.size() == 1 && coords[0] == order[0];
    return false;
}

// Without this the next level would find its early move counts already handled and skip those
// steps.
void Guide::clear() { steps.clear(); }

} // namespace GameMt
