/*
 * Builds bubbles, places them over their articles and wires their taps to popups, scene changes or
 * the next level. The attraction and match-three bubbles are kept in a static ins, through which
 * other code reaches them, while an obstacle's offer is kept in a slot on the article itself. The
 * attraction label shows the power less a part not yet counted, which lets it climb to a value
 * that is already stored.
 */
#include "GameSim/ui/bubbles/ArticleBubbles.h"

#include <cmath>

#include "Common/account/Account.h"
#include "Common/audio/Sound.h"
#include "Common/scene/SceneChange.h"
#include "GameMt/rules/Param.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/management/articles/Obstacles.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/progress/FuncEnabledCheck.h"
#include "GameSim/ui/Notice.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/ui/boosts/Boosts.h"
#include "GameSim/world/presentation/Shows.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/View.h"

namespace GameSim {
namespace {

/// A bubble whose buttons click.
template <class T, class... Args>
Ref<T> createClicking(const std::string& name, Args&&... args) {
    // The extra arguments go on to bindWidget, which is how an obstacle offer gets its article.
    NodeRef node = Bubble::instantiate(name);
    Common::ButtonClickSoundSetter::add(node);
    return bindWidget<T>(node, std::forward<Args>(args)...);
}

} // namespace

Ref<UiTipAutoIncome> UiTipAutoIncome::create() { return createClicking<UiTipAutoIncome>("AutoIncome"); }

void UiTipAutoIncome::showIncome(int n) const {
    // An income of 0 or less hides the bubble.
    root->setActive(n > 0);
    root->get<Text>("Frame/Val")->setText(n);
}

Ref<UiTipCustomerAttract> UiTipCustomerAttract::createAndShow(const Ref<Article>& article) {
    constexpr Vec2 OverBoard{0, 120};
    if (ins) return ins;
    ins = createClicking<UiTipCustomerAttract>("Tip/CustomerAttract");
    ins->placeOver(article, OverBoard);
    return ins;
}

void UiTipCustomerAttract::init() {
    ButtonBubble::init();
    btn->onClick.add(UiCustomerAttractPowerAdd::createAndShow);
    text = root->firstBelow<Text>();
    cd = root->find("Cd")->firstBelow<Text>();
    // The label references must be found before these two calls, which write through them. The
    // empty text hides the countdown until a time is given.
    showCountdown("");
    refresh();
}

void UiTipCustomerAttract::refresh() const {
    constexpr int LowPower = 10;
    // With a power of 45 and 20 uncounted the label reads 25. The colour follows this counted
    // figure too: a power of 28 with 20 uncounted starts at a red 8 and loses the red at 11.
    int current = CustomerAttract::power.current - uncounted, max = CustomerAttract::power.max;
    if (current <= LowPower) {
        text->setText(fmt::format("<color=red>{}</color>/{}", current, max));
    } else if (current < max) {
        text->setText(fmt::format("{}/{}", current, max));
    } else {
        text->setText(fmt::format("<color=#00CF00>{}</color>/{}", current, max));
    }
}

void UiTipCustomerAttract::showCountdown(const std::string& timeLeft) const {
    cd->node()->parent()->setActive(!timeLeft.empty());
    cd->setText(timeLeft);
}

void UiTipCustomerAttract::celebrate(int added) {
    constexpr float GlideSeconds = 1, StrikeSeconds = 3;
    // The power already includes the added amount, so this keeps any refresh during the glide and
    // the strike at the old figure.
    uncounted = added;
    Look::exeWithDuration(root->position(), GlideSeconds);
    // The view glides for 1 s, the strike appears as it arrives, and the count starts at 1.1 s.
    // The strike has its own timer and stays until about 4 s, while the count goes on.
    sequence(root)
        .wait(GlideSeconds)
        .call([this] {
            NodeRef strike = Prefab::ins().effect.at("LightningStrikeTallBlue")->copy(root);
            after(strike, StrikeSeconds, [strike] { strike->destroy(); });
        })
        .wait(0.1f)
        .call([this, added] { countUp(added); });
}

void UiTipCustomerAttract::countUp(int added) {
    sequence(root).then(scaleTo(root, 1.5f, 1)).then(scaleTo(root, 1, 1));
    // The uncounted part runs from the added amount to 0 over the two seconds in which the bubble
    // grows and shrinks. At 7.6 left it rounds to 8, so a power of 45 reads 37.
    tweenValue(static_cast<float>(added), 0, 2, [this](float left) {
        uncounted = static_cast<int>(std::lround(left));
        refresh();
    }).target(root);
    Sound::addPower();
}

Ref<UiTipObstacleRemove> UiTipObstacleRemove::createAndShow(const Ref<Article>& article) {
    constexpr float StaySeconds = 5;
    // A reference to the article's slot, so the assignment below stores the new offer there for
    // the next call to find.
    Ref<UiTipObstacleRemove>& offer = article->presentation.obstacleRemove;
    if (!offer) offer = createClicking<UiTipObstacleRemove>("ObstacleRemove", article);
    // Ends the timer of the last showing. Otherwise an offer shown again after 3 s would close 2 s
    // later instead of 5.
    killTweens(offer->root);
    offer->show();
    // The timer holds a Ref of its own, so the widget outlasts the moment when close() empties the
    // slot.
    after(offer->root, StaySeconds, [standing = offer] { standing->close(); });
    return offer;
}

void UiTipObstacleRemove::init(const Ref<Article>& obstacle) {
    constexpr Vec2 OverObstacle{0, 100};
    article = obstacle;
    placeOver(article, OverObstacle);
    root->get<Text>("Cost/Val")->setText(article->data.obstacleCfg->costMoney);
    root->find("btnClose")->onClick([this] { close(); });
    root->find("btnOK")->onClick([this] {
        // When the clearing fails the offer stays up, and its timer runs on.
        if (ObstacleClear::exe(article)) close();
    });
}

void UiTipObstacleRemove::close() const {
    // The slot is emptied along with the node, so that the next createAndShow builds a new offer
    // and does not reuse a destroyed one.
    article->presentation.obstacleRemove = nullptr;
    root->destroy();
}

Ref<UiTipRubbish> UiTipRubbish::create() { return bindWidget<UiTipRubbish>(instantiate("Tip/Rubbish")); }

Ref<ButtonBubble> UiTipSign::createAndShow() { return createClicking<ButtonBubble>("Sign"); }

void UiTipMerge::show(const Ref<Article>& article) {
    constexpr Vec2 OverTable{-25, 150};
    auto bubble = createClicking<ButtonBubble>("Tip/FoodDevelop");
    bubble->placeOver(article, OverTable);
    bubble->btn->onClick.add(onClick);
}

void UiTipMerge::onClick() {
    ViewPersist::save();
    Common::SceneChange::exe("GameMerge");
}

void UiBubbleMatchThree::show(const Ref<Article>& article) {
    constexpr Vec2 OverEntry{-27, 180};
    ins = createClicking<UiBubbleMatchThree>("MatchThree");
    ins->placeOver(article, OverEntry);
}

void UiBubbleMatchThree::init() {
    ButtonBubble::init();
    btn->onClick.add(onClick);
    muscle.init(root->find("Muscle"));
}

void UiBubbleMatchThree::onClick() {
    if (FuncEnabledCheck::exe("MT")) offerNextLevel(false);
}

void UiBubbleMatchThree::offerNextLevel(bool isAward) {
    int next = Common::Account::ins().progress.linear1.idx;
    // The highest level itself is still offered: with a maximum of 180, level 180 passes and 181
    // gets the dialog.
    if (next > levelMax) {
        Notice::dialog("Ui#Game2_NoMoreLevels");
        return;
    }
    GameMt::Param& param = GameMt::Param::ins();
    // The id is padded to three digits, so level 7 becomes "007".
    param.id = fmt::format("{:03}", next);
    param.isAward = isAward;
    param.sceneId = "GameSim";
    ViewPersist::save();
}

void UiBubbleMatchThree::leadThere() {
    // With no bubble to point at, the tap's action runs straight away.
    if (!ins) return onClick();
    Look::exeWithDuration(ins->root->position(), 0.5f);
    // The shake starts at 0.4 s, just before the 0.5 s glide ends, and the level is offered one
    // second after that.
    sequence(ins).wait(0.4f).call([] { AnimHelper::shake(ins->root, 0); }).wait(1).call(onClick);
}

} // namespace GameSim
