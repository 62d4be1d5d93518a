/*
 * Binds the named buttons of the debug page, section by section, to operations of the rules and
 * the views. `init` writes the level id and then runs one wiring method per section; each gets its
 * node from `section` and passes it to `wire`, so a missing section or button throws while the
 * page is being built and not at a press. The clicks act on the running level through its shared
 * singletons and static functions, and the page itself keeps no state beyond its root node.
 */
#include "debug/level/UiDebugPage1.h"

#include "debug/panels/DebugPanel.h"

#include <functional>

#include "Common/account/Account.h"
#include "Common/dialogue/Dialogue.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "GameMt/Ui/UiEndPopups.h"
#include "GameMt/Ui/UiGoal.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/fall/Fall.h"
#include "GameMt/rules/fall/FallStep.h"
#include "GameMt/rules/feed/Emit.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "GameMt/rules/snapshot/Record.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/board/BoardReactions.h"
#include "GameMt/view/hint/HintCtrl.h"
#include "GameMt/view/hint/HintShow.h"
#include "GameMt/view/level/CarriedGen.h"
#include "GameMt/view/level/GameLayout.h"
#include "GameMt/view/move/FallPresentation.h"
#include "GameMt/view/piece/EntityAnim.h"
#include "GameMt/view/settle/Settle.h"
#include "GameMt/view/special/AxisWhirl.h"

namespace GameMt::Ui {

using namespace Engine;

namespace {

constexpr const char* LevelIdLabel = "关卡ID：";
/// The street behind the board, which "Performance/btn3" takes away and brings back.
constexpr const char* StageNode = "Canvas/Stage";
// `setAllProps` walks this list, so a prop type that is not in it keeps its old count.
constexpr PropType AllProps[] = {PropType::AttackH, PropType::AttackV,   PropType::AttackPath,
                                 PropType::Hammer,  PropType::Rearrange, PropType::Rollback};
/// Where "Presentation/btn1" puts its two pieces and the centre they whirl about, in the effect layer's units.
constexpr Vec3 WhirlLeft{-100, 0, 0}, WhirlRight{100, 0, 0}, WhirlCentre{0, -80, 0};

void forEachPiece(void (*play)(Entity&)) { MapTraversal::allEntities(play); }

void highlightFirstProp() {
    const std::vector<UiPropButton*>& buttons = UiMain::ins().propButtons;
    // With no prop buttons there is nothing to highlight, and `front()` on an empty vector is
    // undefined.
    if (buttons.empty()) return;
    UiHighLightCtrl::ins().add(buttons.front()->buttonRoot(), true);
    UiHighLightCtrl::ins().showFade(true);
}

} // namespace

void setAllProps(int n) {
    // The counts change first, then they are saved, and the button list is refreshed last so that
    // it is drawn from the new numbers.
    for (const PropType type : AllProps) Common::Account::ins().propCount.set(type, n);
    Common::AccountPersist::save();
    UiMain::ins().prop.buttonList.refresh();
}

void switchPieceLayer() {
    const NodeRef& effect = MapNode::ins().effect;
    const NodeRef& pieces = MapNode::ins().entityLayer0;
    // Each view flips according to its own parent, so a mixed board swaps sides and does not
    // gather on one: with 3 views under `effect` and 5 under `pieces`, a press leaves 5 and 3.
    // Pieces without a view are passed over.
    MapTraversal::allEntities([&](Entity& e) {
        const NodeRef& view = e.presentation.root;
        if (!view) return;
        view->setParent(view->parent() == effect ? pieces : effect, Keep::World);
    });
}

void whirlTwoPieces() {
    Entity* left = EntityFactory::create("BombArea_0");
    Entity* right = EntityFactory::create("BombH_0");
    if (!left || !right || !left->presentation.root || !right->presentation.root) {
        Log::warning("the whirl's pieces have no views");
        return;
    }
    const NodeRef& effect = MapNode::ins().effect;
    // The parent is set before the positions, because those are given in the effect layer's units.
    left->presentation.root->setParent(effect, Keep::Local);
    right->presentation.root->setParent(effect, Keep::Local);
    left->presentation.root->setPosition(WhirlLeft);
    right->presentation.root->setPosition(WhirlRight);
    AxisWhirl::Param param;
    // The centre is equally far from both pieces: seen from it they stand at (-100, 80) and (100,
    // 80), about 128 units away each.
    param.center = WhirlCentre;
    AxisWhirl::exe(left->presentation.root, right->presentation.root, param);
}

void UiDebugPage1::init(const NodeRef& node) {
    root = node;
    root->search("Info")->get<Text>("txtLevelId")->setText(LevelIdLabel + Param::ins().id);
    temp();
    flow();
    settle();
    entityAnim();
    hint();
    performance();
    presentation();
    prop();
    dialogue();
}

NodeRef UiDebugPage1::section(std::string_view name) const {
    NodeRef found = root->search(name);
    if (!found) throw std::runtime_error(fmt::format("the level's debug page has no section \"{}\"", name));
    return found;
}

void UiDebugPage1::wire(const NodeRef& sectionNode, std::string_view button, Action action) const {
    // The search stays below the section because names such as "btn1" recur in several sections;
    // from the page's root it could find another section's button.
    const NodeRef found = sectionNode->search(button);
    if (!found) throw std::runtime_error(fmt::format("{} has no button \"{}\"", sectionNode->path(), button));
    found->onClick(std::move(action));
}

void UiDebugPage1::temp() const {
    const NodeRef node = section("Temp");
    wire(node, "btn1", GameLayout::exe);
    wire(node, "btn2", highlightFirstProp);
    wire(node, "btn3", BoardShake::exe3);
}

void UiDebugPage1::flow() const {
    const NodeRef node = section("Flow");
    wire(node, "btn1", [] {
        // Both rule steps run before the presentation, so that what this press has changed is
        // there to be shown.
        FallStep::ins().exe(Map::ins());
        Emit::ins().exe();
        FallStepPresentation::ins().exe();
    });
    wire(node, "btn2", [] {
        // Any callback left on the shared `Fall` is dropped first, so the end of this fall does
        // not set off a follow-up meant for an earlier one.
        Fall::ins().onComplete = nullptr;
        Fall::ins().exe();
    });
    wire(node, "btn3", EliminateFlow::exe);
    wire(node, "btn4", [] {
        Flow::ins().init();
        Flow::ins().exe();
    });
    wire(node, "btn5", [] {
        // The entry is assigned and not added to, so a press asks for one of each booster whatever
        // was entered for it before.
        for (const char* id : CarriedBoosters) Param::ins().entitiesCarried[id] = 1;
        CarriedGen::exe();
    });
    wire(node, "btnGoalPrompt", UiGoalPrompt::createAndShow);
}

void UiDebugPage1::settle() const {
    const NodeRef node = section("Settle");
    wire(node, "btn1", Settle::exe);
    wire(node, "btn2", [] { StarRating::ins().score = TestScore; });
    wire(node, "btnWin", [] { Flow::ins().win(); });
    wire(node, "btnLose", [] { Flow::ins().lose(); });
    wire(node, "btnRestart", [] { LevelRestart::open(); });
}

void UiDebugPage1::entityAnim() const {
    const NodeRef node = section("EntityAnim");
    wire(node, "btnIdle", [] { forEachPiece(EntityAnimPlay::idle); });
    wire(node, "btnAppear", [] { forEachPiece(EntityAnimPlay::appear); });
    wire(node, "btnActivate", [] { forEachPiece(EntityAnimPlay::activate); });
    wire(node, "btnFall", [] { forEachPiece(EntityAnimPlay::fall); });
    wire(node, "btnLanding", [] { forEachPiece(EntityAnimPlay::landing); });
    wire(node, "btnSetParent", switchPieceLayer);
}

void UiDebugPage1::hint() const {
    const NodeRef node = section("Hint");
    wire(node, "btn1", [] { HintCalc::ins().exe(); });
    wire(node, "btn2", [] {});
    wire(node, "btn3", HintShow::stopGradually);
    wire(node, "btn4", [] { HintCtrl::ins().start(); });
    wire(node, "btn5", [] { HintCtrl::ins().stop(); });
}

void UiDebugPage1::performance() const {
    const NodeRef node = section("Performance");
    // The flag belongs to the emitter and not to this page, so hiding the page does not put it
    // back; a second press does.
    wire(node, "btn1", [] { EffectEmitter::useEmpty = !EffectEmitter::useEmpty; });
    wire(node, "btn3", [] {
        // The stage is looked up at each press, so wiring the page does not depend on it being
        // there already.
        const NodeRef stage = Scenes::find(StageNode);
        stage->setActive(!stage->isActive());
    });
    wire(node, "btn4", [] { Rollback::saveEnabled = !Rollback::saveEnabled; });
}

void UiDebugPage1::presentation() const { wire(section("Presentation"), "btn1", whirlTwoPieces); }

void UiDebugPage1::prop() const {
    const NodeRef node = section("Prop");
    wire(node, "btn1", [] { setAllProps(PropsFull); });
    wire(node, "btn2", [] { setAllProps(0); });
    wire(node, "btnRollback", [] {
        if (Rollback::canRecover()) Rollback::exe2();
    });
}

void UiDebugPage1::dialogue() const {
    const NodeRef node = section("Dialogue");
    const Ref<InputField> field = node->get<InputField>("GroupId");
    wire(node, "btn1", [field] {
        // The id is read at the press and not when the page is wired. An unknown one stops at
        // `knowsDialogue`, and nothing is played.
        const std::string id = field->text();
        if (Bistro::Debug::knowsDialogue(id)) Home::Dialogue::exe(id);
    });
}

} // namespace GameMt::Ui
