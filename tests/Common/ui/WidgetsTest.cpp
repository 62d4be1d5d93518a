/*
 * Checks the small widgets of the interface: currency and stamina counters, progress bar, speech
 * bubble and images fitted to their sprites. Counters are bound to a node with init and then copy
 * values from the account into their labels. The stamina counter also refreshes itself through a
 * repeating tween, and its tests count live tweens to see when that ends. Account, recovery and
 * unlimited stamina are singletons, so the tests set the values they rely on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Common/account/Account.h"
#include "Common/config/StringTables.h"
#include "Common/scene/SceneLayers.h"
#include "Common/time/Countdown.h"
#include "Common/time/MuscleRecovery.h"
#include "Common/ui/ImageSet.h"
#include "Common/ui/UiMoney.h"
#include "Common/ui/UiMuscle.h"
#include "Common/ui/UiProgress.h"
#include "Common/ui/UiSpeak.h"
#include "Engine/scene/Templates.h"
#include "Ox/data/Unzip.h"
#include "Ox/text/StringTable.h"
#include "support/GameTest.h"

using namespace Common;
using namespace Engine;

namespace {

class WidgetsTest : public GameTest {
protected:
    // The full mark is a string key, which the start-up's string tables give a text.
    void SetUp() override {
        start("Kit");
        Ox::UnzipStreamingToPersistent{}.Exe();
        CfgStringTableLoader::exe();
    }

    NodeRef muscleNode() { return Templates::instantiate("Common/Ui/Muscle", SceneLayers::canvas()); }
};

} // namespace

TEST_F(WidgetsTest, EachCounterShowsItsCurrencyAfterARefresh) {
    struct Case {
        std::unique_ptr<UiMoney> counter;
        // A member pointer lets one loop read and change a different currency for each counter.
        int Account::*currency;
    };
    Case cases[4];
    cases[0] = {std::make_unique<UiMoney>(), &Account::money};
    cases[1] = {std::make_unique<UiMoney2>(), &Account::money2};
    cases[2] = {std::make_unique<UiMoney3>(), &Account::money3};
    cases[3] = {std::make_unique<UiMoney4>(), &Account::money4};
    Account& account = Account::ins();
    // The four values differ, so a counter that shows the wrong currency is caught.
    account.money = 11, account.money2 = 22, account.money3 = 33, account.money4 = 44;
    for (Case& test : cases) {
        test.counter->init(Scenes::find("Canvas")->search("Coins"));
        const int before = account.*test.currency;
        EXPECT_EQ(test.counter->val->text(), std::to_string(before));
        account.*test.currency = before + 1000;
        test.counter->refresh();
        EXPECT_EQ(test.counter->val->text(), std::to_string(before + 1000));
    }
}

TEST_F(WidgetsTest, TheStaminaCounterShowsFullShortOrUnlimited) {
    Account::ins().muscle = {5, 5};
    UiMuscle widget;
    widget.init(muscleNode());
    game->frame();
    EXPECT_FALSE(widget.add) << "no plus on a shared counter";
    EXPECT_EQ(widget.text->text(), "5");
    EXPECT_TRUE(widget.full->isShown());
    EXPECT_FALSE(widget.txtTime->node()->isShown());

    Account::ins().muscle.current = 4;
    MuscleRecovery& recovery = MuscleRecovery::ins();
    recovery.state = MuscleRecovery::State::Running;
    // Recovery starts now and one second is skipped, so 29:59 left means that a point takes 30
    // minutes.
    recovery.time = DateTime::now();
    game->run("skip 1");
    widget.refresh();
    EXPECT_EQ(widget.text->text(), "4");
    EXPECT_EQ(widget.txtTime->text(), "29:59");
    EXPECT_FALSE(widget.full->isShown());

    Countdown& unlimited = Home::UnlimitedMuscle::ins().countdown;
    // 125 seconds are 2 minutes and 5 seconds. Unlimited stamina takes precedence: its time
    // replaces the recovery time, and both the number and the full mark are hidden.
    unlimited = {DateTime::now(), 125};
    widget.refresh();
    EXPECT_TRUE(widget.unlimited->isShown());
    EXPECT_EQ(widget.txtTime->text(), "02:05");
    EXPECT_FALSE(widget.text->node()->isShown());
    EXPECT_FALSE(widget.full->isShown());
    // The countdown belongs to a singleton, so it is emptied again once the checks are done.
    unlimited = {};
}

TEST_F(WidgetsTest, TheStaminaRefreshRunsWithoutTheMapAndEndsWithItsCounter) {
    Account::ins().muscle = {5, 5};
    const int tweensBefore = Tweens::liveCount();
    {
        // The inner scope ends the widget's life, and its tween must end with it.
        UiMuscle widget;
        widget.init(muscleNode());
        EXPECT_EQ(Tweens::liveCount(), tweensBefore + 1);
        game->wait(1.1);
        // Nothing calls refresh here. The repeating tween alone must bring the 7 into the label
        // within the next second.
        Account::ins().muscle.current = 7;
        game->wait(1);
        EXPECT_EQ(widget.text->text(), "7");
    }
    game->frame();
    EXPECT_EQ(Tweens::liveCount(), tweensBefore);

    UiMuscle widget;
    widget.init(muscleNode());
    // Here the widget object lives on and only its node dies, which must stop the refresh as well.
    widget.root->destroy();
    game->wait(2);
    EXPECT_EQ(Tweens::liveCount(), tweensBefore) << "a counter whose node died stops too";

    const NodeRef map = Node::create("MapUi", SceneLayers::canvas());
    UiMuscle::loopTarget = map;
    UiMuscle onMap;
    onMap.init(muscleNode());
    // The target is static and needed only during init, so it is cleared at once to keep later
    // counters off this map.
    UiMuscle::loopTarget = {};
    // The counter and its node are both still alive, so the count can drop only if the tween
    // belongs to the map.
    killTweens(map);
    game->frame();
    EXPECT_EQ(Tweens::liveCount(), tweensBefore) << "on the map the refresh is the map's";
}

TEST_F(WidgetsTest, TheProgressBarShowsItsFraction) {
    UiProgress bar;
    bar.init(Scenes::find("Canvas")->search("Progress"));
    EXPECT_EQ(bar.val->fillAmount, 0.5f);
    bar.setVal(3, 4);
    EXPECT_EQ(bar.text->text(), "3 / 4");
    // 3 / 4 is exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(bar.val->fillAmount, 0.75f);
}

TEST_F(WidgetsTest, TheSpeechBubbleWaitsHiddenUntilShown) {
    const Ref<UiSpeak> bubble = UiSpeak::create("好饿");
    bubble->root->setParent(SceneLayers::canvas());
    // Creating and parenting the bubble isn't enough to make it visible; that takes show.
    EXPECT_FALSE(bubble->root->isShown());
    EXPECT_EQ(bubble->text->text(), "好饿");
    bubble->show();
    game->wait(0.3);
    EXPECT_TRUE(bubble->root->isShown());
    EXPECT_EQ(bubble->root->alpha, 1);
}

TEST_F(WidgetsTest, AnImageTakesItsPicturesProportions) {
    const NodeRef canvas = SceneLayers::canvas();
    const Ref<Image> image = Node::create("Image", canvas)->add<Image>();
    Sprite wide{.size = {200, 100}}, square{.size = {100, 100}};

    image->node()->setSize({300, 10});
    ImageSet::set(image, &wide);
    // The node's longer side is kept and the other follows the sprite. A width of 300 at 2 to 1
    // gives a height of 150, and below, a height of 80 with a square sprite gives a width of 80.
    EXPECT_EQ(image->node()->size(), Vec2(300, 150));
    image->node()->setSize({10, 80});
    ImageSet::set(image, &square);
    EXPECT_EQ(image->node()->size(), Vec2(80, 80));

    const Ref<Image> mirrored = Node::create("Source", canvas)->add<Image>();
    mirrored->node()->setScale({-1, 1, 1});
    mirrored->sprite = &wide;
    mirrored->color = rgba(10, 20, 30, 255);
    ImageSet::set(image, mirrored);
    EXPECT_EQ(image->node()->scale().x, -1);
    EXPECT_EQ(image->color, mirrored->color);
    // The source's mirroring is multiplied into the image's own scale rather than copied, so a
    // second call turns -1 back into 1.
    ImageSet::set(image, mirrored);
    EXPECT_EQ(image->node()->scale().x, 1);
}

TEST_F(WidgetsTest, TheFullMarkSpeaksThePlayersLanguage) {
    // The language is set before the node is created, so the frame that follows gives the mark its
    // English text.
    Ox::StringTable::setCurrentTableName("English");
    const NodeRef node = muscleNode();
    game->frame();
    EXPECT_EQ(node->get<Text>("Full/Text")->text(), "Full");
}
