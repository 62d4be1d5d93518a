/*
 * Checks that closing a bubble early does not shorten its life: the one shown for 2 s and closed
 * at 0.5 s still exists at 1.2 s, when the 1 s one has gone, and goes by 2.2 s.
 */
#include "GameMt/view/Speak.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt;

namespace {
class SpeakTest : public GameTest {};
} // namespace

TEST_F(SpeakTest, EachBubbleGoesAfterItsOwnTimeEvenWhenClosedEarly) {
    start({}, "../level_test/mech_swap");
    const Ref<UiSpeak> shortOne = Speak::show("one", 1);
    const Ref<UiSpeak> longOne = Speak::show("two", 2);
    ASSERT_TRUE(shortOne && longOne);
    EXPECT_NE(shortOne->root, longOne->root);
    EXPECT_EQ(longOne->text->text(), "two");
    game->wait(0.5);
    EXPECT_TRUE(shortOne->root->isShown());
    longOne->popup.Close();
    game->wait(0.7);
    EXPECT_FALSE(shortOne);
    EXPECT_TRUE(longOne);
    game->wait(1);
    EXPECT_FALSE(longOne);
}
