/*
 * Binds the HUD to a made-up level state and checks that its parts show it: goals, moves, score
 * stars, praise and the goal prompt. Tests change the player or star singletons and then ask for a
 * refresh, either on the part itself or through the hooks in FlowViews, HitViews and
 * StepTransitionViews. Those hooks work once init has run and are released by reset.
 */
#include <gtest/gtest.h>

#include "Common/config/StringTables.h"
#include "Engine/anim/Animator.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Text.h"
#include "GameMt/rules/config/ConfigLoader.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/StepTransitionViews.h"
#include "GameMt/view/UiMain.h"
#include "Ox/data/Unzip.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt;

namespace {

/// The level's HUD on a canvas of its own, bound to a running level's goals, moves and score.
class HudTest : public GameTest {
protected:
    // Goals, moves and score must be in place before init, which builds one bar entry per goal and
    // shows the moves. The popup layer is switched off beforehand so that a test can see init
    // switch it on.
    HudTest() {
        ship("scenes/Hud.xml", R"(<scene><canvas name="Canvas"/></scene>)");
        Player& player = PlayerMgr::ins().local;
        player = {};
        player.step.current = 24;
        player.passTarget.collection = {{"Base_1", 18}, {"Base_5", 12}, {"Box_011", 9}};
        StarRating::ins() = {};
        start("Hud");
        Ox::ZipHelper::ExtractAll(Ox::StreamingAssetReader::read("PersistentData.zip").value(), data.string());
        Common::CfgStringTableLoader::exe();
        const NodeRef canvas = Scenes::find("Canvas");
        Templates::instantiate("Game/Ui/Ui", canvas)->find("Popup")->setActive(false);
        ui().init(canvas);
    }
    // These singletons outlive the fixture, so the HUD, the player and the score are reset for the
    // next test.
    ~HudTest() override {
        Ui::UiMain::reset();
        PlayerMgr::ins().local = {};
        StarRating::ins() = {};
    }

    // Fetched anew at each call, as reset puts a different UiMain in place.
    static Ui::UiMain& ui() { return Ui::UiMain::ins(); }
    static std::string text(const NodeRef& node) { return node->get<Text>()->text(); }
};

} // namespace

TEST_F(HudTest, TheGoalBarShowsEachGoalsCountAndFlagsAGoalOnceItIsMet) {
    Ui::UiGoal& goal = *ui().goal;
    ASSERT_EQ(goal.items.size(), 3u);
    EXPECT_EQ(text(goal.items.at("Base_1").count->node()), "18");
    EXPECT_EQ(text(goal.items.at("Box_011").count->node()), "9");
    // The template entry stays hidden; the bar is sized to its row of entries.
    EXPECT_FALSE(goal.itemPrefab->isActive());
    // Three goals and the template make four children.
    EXPECT_EQ(goal.itemsRoot->childCount(), 4);
    EXPECT_EQ(goal.root->size(), goal.itemsRoot->size() + Vec2(50, 20));
    // The box goal shows the box of every colour.
    EXPECT_EQ(goal.items.at("Box_011").icon->sprite, Sprites::get("Game/Entity/Icon/Box_011_Colorful"));
    EXPECT_EQ(goal.items.at("Base_5").icon->sprite, Sprites::get("Game/Entity/Icon/Base_5"));

    // The reference is kept across refreshes, which must update the entry in place.
    Ui::UiPassTargetItem& tomatoes = goal.items.at("Base_1");
    PlayerMgr::ins().local.passTarget.collection["Base_1"] = 0;
    goal.refresh();
    EXPECT_TRUE(tomatoes.completeFlag->isActive());
    EXPECT_FALSE(tomatoes.count->node()->isActive());
    // A second refresh of a met goal must not turn the flag off again.
    goal.refresh();
    EXPECT_TRUE(tomatoes.completeFlag->isActive());

    // An undo gives the goal back.
    PlayerMgr::ins().local.passTarget.collection["Base_1"] = 2;
    goal.refresh();
    EXPECT_FALSE(tomatoes.completeFlag->isActive());
    EXPECT_EQ(text(tomatoes.count->node()), "2");
    EXPECT_TRUE(tomatoes.count->node()->isActive());

    ASSERT_TRUE(goal.icon("Base_5"));
    EXPECT_FALSE(goal.icon("Base_2"));
}

TEST_F(HudTest, ARestartedLevelMakesItsGoalBarAfresh) {
    PlayerMgr::ins().local.passTarget.collection = {{"Base_2", 5}};
    // Reset comes first so that init makes a new bar: one goal plus the template gives two
    // children, with none left from the three earlier goals.
    Ui::UiMain::reset();
    ui().init(Scenes::find("Canvas"));
    EXPECT_EQ(ui().goal->items.size(), 1u);
    EXPECT_EQ(ui().goal->itemsRoot->childCount(), 2);
}

TEST_F(HudTest, AGoalShowsThePictureOfItsKindsView) {
    // The big box's view names its whole picture, which has no sprite under the kind's own name.
    ConfigLoader::entity();
    PlayerMgr::ins().local.passTarget.collection = {{"BigBox_001", 2}};
    // The bar picks its pictures during init, so the HUD is made again once the entity config is
    // loaded.
    Ui::UiMain::reset();
    ui().init(Scenes::find("Canvas"));
    EXPECT_EQ(ui().goal->items.at("BigBox_001").icon->sprite, Sprites::get("Game/Entity/Icon/FourCell_002"));
}

TEST_F(HudTest, TheStepCounterFollowsTheMovesLeft) {
    EXPECT_EQ(text(ui().step.txt->node()), "24");
    PlayerMgr::ins().local.step.current = 23;
    // The hook takes no number; the counter reads the player's moves itself.
    FlowViews::ins().stepRefresh();
    EXPECT_EQ(text(ui().step.txt->node()), "23");
    // The moves left count down as they fly off in the win bonus.
    PlayerMgr::ins().local.step.current = 22;
    // Checked before the call, so an unbound hook stops the test here.
    ASSERT_TRUE(StepTransitionViews::ins().stepRefresh);
    StepTransitionViews::ins().stepRefresh();
    EXPECT_EQ(text(ui().step.txt->node()), "22");
}

TEST_F(HudTest, TheStarBarFillsAQuarterAtTheLastThresholdAndPopsEachStarOnce) {
    Ui::UiStarRating& rating = ui().starRating;
    ASSERT_EQ(rating.stars.size(), 3u);
    EXPECT_FLOAT_EQ(rating.progress.bar->fillAmount, 0);

    // Two thresholds crossed between two looks: both stars pop together.
    StarRating::ins().score = 2100;
    HitViews::ins().starMeter();
    // The last threshold, 3000, fills a quarter of the image, so 2100 gives 0.7 of 0.25, or 0.175.
    EXPECT_FLOAT_EQ(rating.progress.bar->fillAmount, 2100.0f / 3000 * 0.25f);
    EXPECT_EQ(rating.stars[0].state, 1);
    EXPECT_EQ(rating.stars[1].state, 1);
    EXPECT_EQ(rating.stars[2].state, 0);
    EXPECT_TRUE(rating.stars[1].img2->isActive());
    EXPECT_FALSE(rating.stars[2].img2->isActive());
    // A pop reaches about twice the size after 0.5 seconds and is back at 1 by 1.05.
    game->wait(0.5);
    EXPECT_NEAR(rating.stars[1].img2->scale().x, 2, 0.05);
    game->wait(0.55);
    EXPECT_FLOAT_EQ(rating.stars[1].img2->scale().x, 1);

    // Stars already earned do not pop again.
    StarRating::ins().score = 2500;
    rating.refreshAnim();
    EXPECT_FALSE(hasTweens(rating.stars[0].img2));

    StarRating::ins().score = 3000;
    rating.refreshAnim();
    EXPECT_FLOAT_EQ(rating.progress.bar->fillAmount, 0.25f);

    // An undo takes the stars back at once.
    StarRating::ins().score = 1200;
    // Unlike refreshAnim, which pops newly earned stars, refresh sets the final state with no
    // wait. At 1200 the first star stays and the other two go.
    rating.refresh();
    EXPECT_EQ(rating.stars[0].state, 1);
    EXPECT_FALSE(rating.stars[1].img2->isActive());
    EXPECT_FALSE(rating.stars[2].img2->isActive());
}

// Praise counts from 1 while the list counts from 0, so praise(3) shows words[2].
TEST_F(HudTest, PraiseShowsOneWordAtATimeForTheLengthOfItsShow) {
    const std::vector<NodeRef>& words = ui().evaluate.items;
    ASSERT_EQ(words.size(), 3u);
    for (const NodeRef& word : words) EXPECT_FALSE(word->isActive());

    FlowViews::ins().praise(1);
    EXPECT_TRUE(words[0]->isActive());
    game->wait(0.5);
    FlowViews::ins().praise(3);
    EXPECT_FALSE(words[0]->isActive());
    EXPECT_TRUE(words[2]->isActive());

    // The word shown again keeps its full time.
    const float show = *words[2]->get<Animator>()->length("Show");
    game->wait(show - 0.3);
    FlowViews::ins().praise(3);
    // After this wait, show + 0.2 seconds have passed since the word first appeared, so a timer
    // left over from that call would have hidden it.
    game->wait(0.5);
    EXPECT_TRUE(words[2]->isActive());
    game->wait(show);
    EXPECT_FALSE(words[2]->isActive());
}

TEST_F(HudTest, TheReleaseLeavesAnUnboundHudAndNoHooks) {
    const Ui::UiMain* during = &ui();
    // The scene left the popup layer hidden.
    EXPECT_TRUE(ui().popup.root->isActive());
    EXPECT_FALSE(ui().settle.skip.root->isActive());
    // Bound, so it shows the account's value, but hidden.
    EXPECT_FALSE(ui().settle.money2.root->isActive());
    EXPECT_FALSE(ui().settle.money2.val->text().empty());

    // Reset must clear the hooks too, or a later call through them would reach for a HUD that has
    // been released.
    Ui::UiMain::reset();
    EXPECT_NE(&ui(), during);
    EXPECT_EQ(ui().goal, nullptr);
    EXPECT_FALSE(ui().root);
    EXPECT_FALSE(FlowViews::ins().stepRefresh);
    EXPECT_FALSE(StepTransitionViews::ins().stepRefresh);
    EXPECT_FALSE(FlowViews::ins().praise);
    EXPECT_FALSE(HitViews::ins().starMeter);
}

TEST_F(HudTest, TheGoalPromptShowsTheGoalsAsTheyStandForFourSeconds) {
    PlayerMgr::ins().local.passTarget.collection["Base_5"] = 0;
    Ui::UiGoalPrompt::createAndShow();
    const NodeRef prompt = ui().root->find("GoalPrompt");
    // Entries follow the goals in order: Base_1, Base_5, Box_011. The prompt has at least one
    // entry more than it needs here, and the spare at index 3 must be hidden.
    const std::vector<NodeRef> entries = prompt->find("Items")->children();
    ASSERT_GE(entries.size(), 4u);
    EXPECT_TRUE(entries[0]->isActive());
    EXPECT_EQ(text(entries[0]->find("Count")), "18");
    EXPECT_FALSE(entries[0]->find("Flag")->isActive());
    EXPECT_TRUE(entries[1]->find("Flag")->isActive());
    EXPECT_EQ(entries[2]->get<Image>("Icon")->sprite, Sprites::get("Game/Entity/Icon/Box_011_Colorful"));
    EXPECT_FALSE(entries[3]->isActive());

    // The two waits bracket the four seconds: the prompt is still there at 3.9 and gone at 4.1.
    game->wait(3.9);
    EXPECT_FALSE(prompt->isDestroyed());
    game->wait(0.2);
    EXPECT_FALSE(ui().root->tryFind("GoalPrompt"));
}

TEST_F(HudTest, ACollectedPieceLightsUpItsGoal) {
    const Ui::UiPassTargetItem& donuts = ui().goal->items.at("Base_5");
    ui().goal->showCollectAnim("Base_5");
    const NodeRef anim = ui().goal->collectAnim;
    EXPECT_TRUE(anim->isActive());
    // Compared in x and y alone, so the depth of the two nodes may differ.
    EXPECT_EQ(Vec2(anim->worldPosition()), Vec2(donuts.root->worldPosition()));
    EXPECT_EQ(anim->get<Animator>()->current(), "Show");
    EXPECT_EQ(donuts.root->get<Animator>()->current(), "Show");
}
