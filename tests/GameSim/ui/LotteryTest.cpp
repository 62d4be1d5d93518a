/*
 * Tests the lottery wheel and the daily count behind it. A spin begins with a video, which HeldAd
 * holds back: the start button stores the completion in watched, and calling watched() ends the
 * video, spends a spin and sets the wheel turning. The wheel stops on the prize drawn beforehand
 * and only then pays it out. The count and its date live in DataPersist, where the tests rewrite
 * them to stand in for another day or a spent one.
 */
#include <gmock/gmock.h>

#include "Common/account/Account.h"
#include "Common/config/Tables.h"
#include "Common/ui/UiLottery.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Scenes.h"
#include "GameSim/management/state/Player.h"
#include "Ox/data/DataPersist.h"

#include "GameSim/ui/HeldAd.h"
#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace Common;

namespace {

class LotteryTest : public TipsTest {
protected:
    // The held ad goes in after enter(), since it replaces whatever the start installed.
    void open() {
        enter();
        HeldAd::install(watched, &asked);
        GameSim::Player::ins().task.main = 1000;
        game->run("tap Border/Right2/btnLottery\nuntil Lottery/btnStart\nwait 0.5");
        wheel = Scenes::find("Canvas/Ui/Lottery")->get<UiLottery>();
    }

    /// Every prize's count runs left to right, level, where the wheel stands now.
    bool prizesUpright() const {
        for (const UiLotteryItem& item : wheel->items) {
            // The first column of the world matrix is the node's own x axis in world space.
            // Normalised, its x part is the cosine of the tilt, so a count hanging upside down
            // gives -1 and fails.
            const Vec3 across = Vec3(item.root->find("Award/txtCount")->worldMatrix()[0]);
            if (glm::length(across) <= 0 || glm::normalize(across).x < UprightCos) return false;
        }
        return true;
    }

    // The cosine of about 0.8 degrees, the most a count may lean.
    static constexpr float UprightCos = 0.9999f;
    // The installed ad keeps pointers to this and to asked, so a video may only be asked for while
    // the fixture is alive.
    Action watched;
    int asked = 0;
    Ref<UiLottery> wheel;
};

} // namespace

TEST(RotationCalcTest, TheTargetLiesAheadOfTheWheelAfterTheFullTurns) {
    // With 8 prizes each takes 45 degrees, so prize 2 lies at 90 and 3 * 360 + 90 is 1170. From
    // 100 that angle is already passed, which costs one more turn: 4 * 360 + 90 is 1530.
    EXPECT_EQ(RotationCalc::exe(10, 3, 2, 8), 1170);
    EXPECT_EQ(RotationCalc::exe(100, 3, 2, 8), 1530);
    // A wheel already standing on its target goes round once more as well: 1440, not 1080.
    EXPECT_EQ(RotationCalc::exe(0, 3, 0, 8), 1440);
}

TEST_F(LotteryTest, ASpinCostsOneOfTodaysAndANewDayStartsAfresh) {
    open();
    EXPECT_EQ(LotteryCountLimit::getCount(), 20);
    const std::string before = wheel->count->text();
    game->run("tap Lottery/btnStart");
    // Asking for the video costs nothing; the spin is spent when it completes.
    EXPECT_EQ(wheel->count->text(), before);
    watched();
    EXPECT_EQ(LotteryCountLimit::getCount(), 19);
    EXPECT_NE(wheel->count->text(), before);

    // A count left from an earlier day is not spent from: the day rolls over first.
    Ox::DataPersist::setInt(LotteryCountLimit::CountKey, 2);
    Ox::DataPersist::setString(LotteryCountLimit::LastDateKey, "2001-01-01");
    // The old date refills the count to 20 before one is taken. Without the rollover this would be
    // 2 - 1 = 1.
    EXPECT_EQ(LotteryCountLimit::decrease(), 19);
}

TEST_F(LotteryTest, TheWheelTurnsToItsDrawnPrizeAndCannotBeClosedOrStartedAgainMeanwhile) {
    open();
    EXPECT_TRUE(prizesUpright()) << "at rest";
    game->run("tap Lottery/btnStart");
    watched();
    EXPECT_TRUE(wheel->isWorking);
    // Tries the close button, a spot near the screen's corner and the wheel's centre. None may
    // close the panel or ask for a second video.
    game->run("wait 0.5\ntap Lottery/btnClose\ntap 20 20\ntap Lottery/Wheel/Center");
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(wheel);
    EXPECT_TRUE(wheel->isWorking);
    EXPECT_TRUE(prizesUpright()) << "turning";

    const GameSim::Award prize = CfgLottery::ins().data.at(static_cast<size_t>(wheel->itemIdx)).award;
    // A copy taken while the wheel still turns, before the prize is paid; after, below, is a
    // reference to the live account.
    const Account before = Account::ins();
    game->run("until GetAward/Award/Item 3");
    EXPECT_FALSE(wheel->isWorking);
    const float angle = wheel->turntable->rotation().z;
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
    // The prize under the pointer is the one drawn, give or take the offset.
    const float off = std::fmod(angle - 45.0f * static_cast<float>(wheel->itemIdx) + 360.0f, 360.0f);
    // Adding 360 before the remainder keeps the offset from going negative, so a stop short of the
    // prize reads as just under 360. For prize 2 at 90 degrees, a rest at 80 gives 350, which
    // passes.
    EXPECT_TRUE(off <= 15 || off >= 345) << angle;
    EXPECT_TRUE(prizesUpright()) << "come to rest at " << angle;
    const Account& after = Account::ins();
    // Sums the change in both moneys, two props and two boosters, so the check need not know which
    // of them was drawn.
    const int gained =
        after.money - before.money + after.money2 - before.money2 + after.propCount.get(GameMt::PropType::Hammer) -
        before.propCount.get(GameMt::PropType::Hammer) + after.propCount.get(GameMt::PropType::Rearrange) -
        before.propCount.get(GameMt::PropType::Rearrange) + after.boosterCount.get("BombH") -
        before.boosterCount.get("BombH") + after.boosterCount.get("Rainbow") - before.boosterCount.get("Rainbow");
    EXPECT_EQ(gained, prize.n);
    EXPECT_EQ(Ox::DataPersist::getString(LotteryCountLimit::LastDateKey), DateTime::now().toDayString());
}

TEST_F(LotteryTest, NoSpinsLeftSaysSoAndAsksForNoVideo) {
    open();
    Ox::DataPersist::setInt(LotteryCountLimit::CountKey, 0);
    // The date must be today's, or the rollover would refill the count and the spin would go
    // ahead.
    Ox::DataPersist::setString(LotteryCountLimit::LastDateKey, DateTime::now().toDayString());
    game->run("tap Lottery/btnStart\nuntil Dialog");
    EXPECT_EQ(asked, 0);
}
