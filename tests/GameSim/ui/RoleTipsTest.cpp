/*
 * Checks what pops up over people and over the screen for a moment: reminders, faces, spoken
 * lines, toasts and the coin tip. Each test calls `enter()` before it touches a role or
 * `UiMain::ins()`, then moves time on with `game->wait`. Expected places are worked out afresh
 * from the role's world position, turned into the bubble layer's space with a height added, so
 * they hold wherever the view stands.
 */
#include "GameSim/ui/UiFace.h"
#include "GameSim/ui/bubbles/RoleTips.h"

#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/UiTextTip.h"
#include "GameSim/world/roles/RoleSpeak.h"

#include "Common/ui/UiSpeak.h"
#include "Engine/scene/Scenes.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

TEST_F(TipsTest, ATapOnAReminderTakesItAwayBeforeTheCallersOwnListenerRuns) {
    enter();
    Role& visitor = role(1);
    visitor.data.attracted.emplace();
    Ref<UiBubbleRemind> bubble = UiBubbleRemindCtrl::exe(visitor);
    EXPECT_FALSE(visitor.data.attracted->enabled);
    const Vec3 feet = UiMain::ins().bubble->toLocal(visitor.presentation.root->worldPosition());
    EXPECT_EQ(bubble->root->position(), Vec3(feet.x, feet.y + 140, 0));

    // Starts as true, so the test also fails when the listener never runs.
    bool followedAtTap = true;
    bubble->btn->onClick.add([&] { followedAtTap = UiFollowCtrl::data().contains(bubble->root); });
    game->wait(0.3);
    game->tap(bubble->btn->node());
    EXPECT_FALSE(followedAtTap);
    game->wait(0.1);
    EXPECT_FALSE(bubble);
}

TEST_F(TipsTest, FollowedBubblesStandHigherOverPeopleThanOverCats) {
    enter();
    for (size_t index : {size_t{0}, size_t{3}}) {
        Role& who = role(index);
        Ref<UiFace> face = UiFace::create();
        BubbleLayer::add(face->root);
        face->setIcon("Angry");
        // The entry in this map ties the face to the role. The role is moved only after that, so
        // the face has to keep up with it.
        UiFollowCtrl::data()[face->root] = &who;
        who.presentation.root->setPosition(who.position() + Vec3(30, 20, 0));
        game->wait(0.1);
        const Vec3 feet = UiMain::ins().bubble->toLocal(who.presentation.root->worldPosition());
        EXPECT_EQ(face->root->position(), Vec3(feet.x, feet.y + (who.data.ai.type == AiType::Cat ? 70 : 140), 0));
    }
}

TEST_F(TipsTest, ALineSaidAtTheEdgeOfTheScreenSlidesIntoViewWithItsTailOnTheSpeaker) {
    enter();
    Role& speaker = role(0);
    // World x runs from the middle of the screen. On a canvas 600 wide, `halfScreen` is 300 and
    // the speaker stands at 0, -240, 240 and -500: only the two within 60 of an edge slide, and
    // the one 200 beyond it is left alone.
    const float halfScreen = Scenes::find("Canvas")->size().x / 2;
    struct Case {
        float x;
        bool slides;
    } cases[] = {{0, false}, {-(halfScreen - 60), true}, {halfScreen - 60, true}, {-(halfScreen + 200), false}};
    for (const Case& c : cases) {
        // The case gives a world x, while `setPosition` takes the parent's space.
        const Vec3 at = speaker.presentation.root->parent()->toLocal(Vec3(c.x, 0, 0));
        speaker.presentation.root->setPosition(Vec3(at.x, speaker.position().y, speaker.position().z));
        RoleSpeak::exe(speaker, "今天的汤特别香", 5);
        game->wait(0.5);
        const NodeRef balloon = speaker.presentation.speak->root->children().front();
        const Rect seen = balloon->worldRect();
        // An x of 0 in its own parent is the balloon's resting place, so any other value means
        // that it slid.
        EXPECT_EQ(balloon->position().x != 0, c.slides) << c.x;
        if (!c.slides) continue;
        EXPECT_GE(seen.min.x, -halfScreen) << c.x;
        EXPECT_LE(seen.max.x, halfScreen) << c.x;
        EXPECT_NEAR(balloon->find("Tail")->worldPosition().x, speaker.presentation.root->worldPosition().x, 1) << c.x;
    }
}

TEST_F(TipsTest, AToastRisesInItsParentsSpaceStaysAndGoes) {
    enter();
    const NodeRef parent = Node::create("Scaled", UiMain::ins().root);
    // The doubled scale tells the two spaces apart: the rise of 40 is measured in the parent's
    // units.
    parent->setScale(2);
    UiTextTip tip = UiTextTip::createAndShow(parent, "金币不足", 0);
    const Vec3 start = tip.root->position();
    game->wait(0.98);
    EXPECT_NEAR(tip.root->position().y, start.y + 40, 0.5f);
    game->wait(1.1);
    EXPECT_FALSE(tip.root);

    UiTextTip docked = UiTextTip::createAndShow(UiMain::ins().root, "金币不足", 1);
    docked.setDockBottom(300);
    // The dock is measured from the bottom edge, while positions count from the middle: with a
    // root 960 high, 300 gives 300 - 480 = -180, and the rise then ends at -140.
    EXPECT_EQ(docked.root->position(), Vec3(0, 300 - UiMain::ins().root->size().y / 2, 0));
    game->wait(0.98);
    EXPECT_NEAR(docked.root->position().y, 340 - UiMain::ins().root->size().y / 2, 0.5f);
    // By now 2.48 seconds have passed. The first toast was gone by 2.08, but this one, shown with
    // 1 as its last argument, is still fading.
    game->wait(1.5);
    EXPECT_LT(docked.root->alpha, 1);
    game->wait(0.6);
    EXPECT_FALSE(docked.root);
}

TEST_F(TipsTest, TheCoinTipRisesOverThePayerAndGoesByItself) {
    enter();
    const NodeRef tip = UiTipMoneyGet::createAndShow(25, role(1));
    EXPECT_EQ(tip->firstBelow<Text>()->text(), "+25");
    const Vec3 feet = UiMain::ins().bubble->toLocal(role(1).presentation.root->worldPosition());
    EXPECT_EQ(tip->position(), Vec3(feet.x, feet.y + 150, 0));
    game->wait(2.6);
    EXPECT_FALSE(tip);
}
