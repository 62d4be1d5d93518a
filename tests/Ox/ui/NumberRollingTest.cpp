/*
 * Rolls numbers in a Text over simulated frames and reads back the string it shows. Each test
 * makes its own texts, starts a rolling, then samples it at a moment or lets `watch` collect the
 * changes frame by frame.
 */
#include "Ox/ui/NumberRolling.h"

#include "Engine/tween/Tween.h"
#include "support/UiTest.h"

using namespace Engine;

namespace {

class NumberRollingTest : public UiTest {
protected:
    Ref<Text> newText(const std::string& shown) {
        const Ref<Text> text = Node::create("Coins")->add<Text>();
        text->setText(shown);
        return text;
    }
    /// Every text shown from now on, once each time it changes.
    std::vector<std::string> watch(const Ref<Text>& text, double seconds) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            runFrames(1);
            if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
        }
        return shown;
    }
};

} // namespace

TEST_F(NumberRollingTest, ATextThatIsNoNumberRollsFromZeroAndLandsExactly) {
    const Ref<Text> coins = newText("-");
    Ox::NumberRolling::Start(coins, 100, 1);
    // Ending the tweens must not stop the rolling: half a second on, it still has to stand near
    // 50.
    killAllTweens();
    runFor(0.5);
    EXPECT_NEAR(parseInt(coins->text()), 50, 1);
    runFor(0.6);
    EXPECT_EQ(coins->text(), "100");
}

TEST_F(NumberRollingTest, RollingDownTruncatesTowardsZero) {
    const Ref<Text> coins = newText("10");
    Ox::NumberRolling::Start(coins, 0, 1);
    EXPECT_EQ(watch(coins, 1.5), (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
}

TEST_F(NumberRollingTest, ANewRollingReplacesTheOldAndAGoneTextEndsItsOwn) {
    const Ref<Text> coins = newText("0");
    const Ref<Text> gems = newText("0");
    Ox::NumberRolling::Start(coins, 100, 1);
    Ox::NumberRolling::Start(gems, 100, 1);
    runFor(0.25);
    // From 1000 to 7 in no time, so 7 must show from the first frame. Were the old rolling still
    // alive at about 25, its values would turn up in the watched list.
    Ox::NumberRolling::Start(coins, 1000, 7, 0);
    gems->node()->destroy();
    EXPECT_EQ(watch(coins, 1), std::vector<std::string>{"7"});
}
