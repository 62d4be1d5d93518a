/*
 * Plays the end of a won level in three steps: the congratulation banner with its coins, the bonus
 * from leftover moves, and the pass screen with its payment. The entry point locks input, adds the
 * score for the leftover moves and links each step to the next through completion callbacks. Coins
 * raise the counter one by one as they land, but the final total is computed, not counted. The
 * shared `closed` flag marks that total as fixed, after which late coins are ignored. Skipping
 * tears down the first two steps, fixes the total and goes to the same third step.
 */
#include "GameMt/view/settle/Settle.h"

#include "Common/account/Account.h"
#include "Common/effects/MoneyFly.h"
#include "Engine/core/Random.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/settle/SettleBonus.h"
#include "GameMt/rules/settle/StepTransition.h"
#include "GameMt/view/Bezier.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/Prefab.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/hint/HintCtrl.h"
#include "GameMt/view/touch/UiTouch.h"

namespace GameMt {

Engine::Action SettleStep1::onComplete;
Engine::Action SettleStep2::onComplete;

namespace {

// The bonus starts 1 second in, while the banner coins take off at about 0.67, so the two can
// overlap.
constexpr float BonusDelaySeconds = 1;
/// 40 animation frames at speed 1.
constexpr float BannerCoinsDelaySeconds = 40.0f / 60.0f;
constexpr float BannerCoinGapSeconds = 0.01f;
/// Banner coins start in front of the board, and land on the counter's plane.
constexpr float BannerCoinDepth = -30;
/// Below the bottom edge, where the bar rests.
constexpr Engine::Vec3 PropBarAway{0, -300, 0};
constexpr float PropBarAwaySeconds = 2;
/// Off the top left corner, where the button stands.
constexpr Engine::Vec3 SettingsAway{-200, 200, 0};
constexpr float HudAwaySeconds = 1;
// Far enough to take each counter wholly off the screen, past the edge that its layout anchors it to.
constexpr Engine::Vec3 StepAway{-200, 200, 0}, StarBarAway{-200, 300, 0}, GoalAway{0, 200, 0}, CoinAwardAway{300, 0, 0};
constexpr float BoardFadeSeconds = 1;
constexpr float Money2DropFrom = 200;
constexpr float Money2DropSeconds = 1;
constexpr float Money2FlyDelaySeconds = 1;
/// Units a second.
constexpr float Money2FlySpeed = 700;
constexpr const char* CoinTemplate = "General/Coin";
constexpr const char* CoinPrefix = "Coin";

/// How one kind of coin flies: its dip, speed, ease and how much it grows on the way.
struct CoinFlight {
    bool randomTilt;
    // The curve's control point is offset from the start by a random amount: the bend is sideways,
    // the dip vertical, and a negative dip pulls the coin down first.
    int bendMin, bendMax;
    int dipMin, dipMax;
    // Units a second, so a 1200 unit path takes a banner coin 1 second and a bonus coin 1.6.
    float speed;
    Engine::Ease ease;
    float peakScale;
};
constexpr CoinFlight BannerCoin{true, -300, 300, -499, -299, 1200, Engine::Ease::InSine, 1.5f};
constexpr CoinFlight BonusCoin{false, -50, 50, -99, 1, 750, Engine::Ease::InQuart, 1.3f};
constexpr int BezierPoints = 5;
constexpr float CoinStartScale = 0.2f, CoinEndScale = 0.9f;
constexpr float SpinMinSeconds = 0.5f, SpinMaxSeconds = 1;
constexpr float SpinDegrees = 180;

// False while the show runs. Once true the coin total is final, landing coins no longer count and
// a skip does nothing.
bool closed = false;

Ui::UiSettle& layer() { return Ui::UiMain::ins().settle; }

void moveAway(const Engine::NodeRef& node, Engine::Vec3 by, float seconds) {
    if (node) Engine::moveBy(node, by, seconds);
}

/// The coin counter's place in the frame of `parent`, on its plane.
Engine::Vec3 counterIn(const Engine::NodeRef& parent) {
    Engine::Vec3 to = parent->toLocal(layer().coinAward.root->worldPosition());
    to.z = 0;
    return to;
}

// Sends one coin along a random curve and destroys it on arrival. The tween returned is empty when
// the coin template is absent.
Engine::Tween fly(const CoinFlight& kind, Engine::Vec3 from, Engine::Vec3 to, const Engine::NodeRef& parent) {
    const Engine::NodeRef coin = Prefab::ins().copy(CoinTemplate, parent);
    if (!coin) return {};
    Engine::Random& chance = Engine::Random::global();
    coin->setPosition(from);
    if (kind.randomTilt)
        coin->setRotation(Engine::Vec3(static_cast<float>(chance.range(0, 360)),
                                       static_cast<float>(chance.range(0, 360)),
                                       static_cast<float>(chance.range(0, 360))));
    // The turn is measured from the coin's present rotation, so the random tilt has to be set
    // before it.
    const float spin = chance.range(0, 2) == 0 ? SpinDegrees : -SpinDegrees;
    Engine::rotateTo(coin, coin->rotation() + Engine::Vec3(0, spin, 0), chance.range(SpinMinSeconds, SpinMaxSeconds),
                     Engine::Turn::Beyond360)
        .ease(Engine::Ease::Linear)
        .loop();

    // A banner coin starting at (0, 0) gets a control point up to 300 to either side and roughly
    // 300 to 500 below.
    const Engine::Vec3 control = from + Engine::Vec3(static_cast<float>(chance.range(kind.bendMin, kind.bendMax)),
                                                     static_cast<float>(chance.range(kind.dipMin, kind.dipMax)), 0);
    const std::vector<Engine::Vec3> path = Bezier::Bezier2Path(from, control, to, BezierPoints);
    const float seconds = BezierHelper::getPathLen(path) / kind.speed;

    coin->setScale(CoinStartScale);
    // The shares 0.3, 0.5 and 0.2 add up to the whole flight. In 2 seconds a coin grows for 0.6,
    // holds for 1 and shrinks for 0.4, just as it lands.
    Engine::sequence(coin)
        .then(Engine::scaleTo(coin, kind.peakScale, 0.3f * seconds))
        .wait(0.5f * seconds)
        .then(Engine::scaleTo(coin, CoinEndScale, 0.2f * seconds));
    return Engine::moveAlong(coin, path, seconds).ease(kind.ease).onComplete([coin] {
        // The spin loops without end, so it has to be stopped before the coin goes.
        Engine::killTweens(coin);
        coin->destroy();
    });
}

// Coins are known only by their name and by being direct children of the effect layer, so a coin
// put elsewhere or renamed would be left in the air.
void destroyCoinsInFlight() {
    const Engine::NodeRef& effect = MapNode::ins().effect;
    if (!effect) return;
    for (const Engine::NodeRef& child : effect->children())
        if (child->name.starts_with(CoinPrefix)) {
            Engine::killTweens(child);
            child->destroy();
        }
}

/// The total that the settlement pays, however far its show has got.
void fixCoins() {
    // Uses the moves left at the moment of winning: 5 of them give 5 + BannerCoins, whether or not
    // those coins have landed. Without a coin award the total is 0.
    CoinAdd::ins().count = StettleParam::ins().awardCoin ? Settle::stepLeft + Settle::BannerCoins : 0;
    closed = true;
    layer().coinAward.refresh();
}

} // namespace

void Settle::exe() {
    closed = false;
    CoinAdd::ins().count = 0;
    UiTouch::ins().setEnabled(false);
    if (Ui::UiMain::ins().prop.touch.root) Ui::UiMain::ins().prop.touch.setEnabled(false);
    HintCtrl::ins().stop();
    Sound::ins().win();
    layer().skip.show();

    // Read before the bonus begins. The score for all of these moves is added at once, so skipping
    // the bonus cannot lose it.
    const int steps = PlayerMgr::ins().local.step.current;
    StarRating::ins().score += ScorePerStep * steps;
    Ui::UiMain::ins().starRating.refresh();
    // The settlement's refills come from a shuffled bag, so that they do not repeat the level's pattern.
    for (const auto& emitter : Map::ins().emitter) emitter->mode = Emitter::Mode::M2;

    // Step 1 only starts motions and timers, so the links of step 2 and `stepLeft`, set after it,
    // are still in place before the bonus begins 1 second later.
    SettleStep1::onComplete = SettleStep2::exe;
    SettleStep1::exe();
    SettleStep2::init();
    SettleStep2::onComplete = SettleStep3::exe;
    stepLeft = steps;
}

void Settle::skip() {
    // A second press, or one after the last step has begun, changes nothing.
    if (closed) return;
    // This has to come before step 3, whose own motions would otherwise be stopped too.
    Engine::killAllTweens();
    SettleStep1::stop();
    SettleStep2::stop();
    destroyCoinsInFlight();
    // Sets `closed`, so step 3 does not repeat the clearing up.
    fixCoins();
    SettleStep3::exe();
}

bool Settle::isClosed() { return closed; }

void Settle::coinLanded() {
    // The fixed total already includes this coin.
    if (closed) return;
    layer().coinAward.coinLight.showOne();
    CoinAdd::ins().add();
    layer().coinAward.refresh();
    Sound::ins().coinFlyHit();
}

void SettleStep1::exe() {
    moveAway(Ui::UiMain::ins().prop.root, PropBarAway, PropBarAwaySeconds);
    moveAway(Ui::UiMain::ins().settings.root, SettingsAway, HudAwaySeconds);

    const Engine::NodeRef& board = MapNode::ins().root;
    // Without a coin award there is no counter and no flight, but the same delay still leads on to
    // the bonus.
    if (!StettleParam::ins().awardCoin) {
        layer().congratsTaget.show_NoCoin();
        Engine::after(board, BonusDelaySeconds, [] { Engine::notify(onComplete); });
        return;
    }
    layer().congratsTaget.show();
    Engine::after(board, BonusDelaySeconds, [] { Engine::notify(onComplete); });
    layer().coinAward.show();
    CoinAdd::ins().count = 0;
    layer().coinAward.refresh();
    Engine::after(layer().congratsTaget.root, BannerCoinsDelaySeconds, coinFly);
}

void SettleStep1::coinFly() {
    Sound::ins().coinFly();
    const Engine::NodeRef parent = MapNode::ins().effect;
    const Engine::NodeRef words = layer().congratsTaget.root->tryFind("Main/Words");
    // No coins fly when either node is absent; the total still comes out right, as it is computed
    // at the end.
    if (!parent || !words) return;
    const Engine::Vec3 to = counterIn(parent);
    // The words' box in the frame of the board's effect layer, which the board's fit may scale.
    const Engine::Rect box = words->worldRect();
    const Engine::Vec3 low = parent->toLocal(Engine::Vec3(box.min, 0));
    const Engine::Vec3 high = parent->toLocal(Engine::Vec3(box.max, 0));
    const Engine::Vec3 p = (low + high) * 0.5f;
    const float w = high.x - low.x, h = high.y - low.y;

    // Run on the banner's node, so stopping step 1 also stops the coins not yet launched.
    Engine::Sequence coins = Engine::sequence(layer().congratsTaget.root);
    for (int k = 1; k <= Settle::BannerCoins; ++k) {
        coins = coins
                    .call([parent, to, p, w, h, k] {
                        if (!parent) return;
                        // Coin k starts k / BannerCoins of the way across the words, the last one
                        // at their right edge, each at a random height.
                        const float x = p.x - w / 2 + static_cast<float>(k) * w / Settle::BannerCoins;
                        const float y = p.y + Engine::Random::global().range(-h / 2, h / 2);
                        CoinFly::exe1(Engine::Vec3(x, y, BannerCoinDepth), to, parent).onComplete(coinFlyComplete);
                    })
                    .wait(BannerCoinGapSeconds);
    }
}

void SettleStep1::coinFlyComplete() { Settle::coinLanded(); }

void SettleStep1::stop() {
    const Engine::NodeRef& banner = layer().congratsTaget.root;
    if (!banner) return;
    Engine::killTweens(banner);
    layer().congratsTaget.hide();
}

void SettleStep2::init() {
    // The wrapper reads the step's callback when the bonus ends, not now, so it may be assigned
    // after this call.
    SettleBonus::onComplete = [] { Engine::notify(onComplete); };
}

void SettleStep2::exe() { SettleBonus::exe(); }

void SettleStep2::activate() { SettleBonus::fireAll(); }

void SettleStep2::stop() { StepTransition::stop(); }

// Comes either from the end of the bonus, with the total still open, or from a skip, which has
// already fixed it.
void SettleStep3::exe() {
    // With no move left the bonus can end while banner coins are still in the air: they no longer count.
    if (!closed) {
        SettleStep1::stop();
        destroyCoinsInFlight();
        fixCoins();
    }
    Ui::UiMain& ui = Ui::UiMain::ins();
    layer().skip.hide();
    moveAway(ui.step.root, StepAway, HudAwaySeconds);
    moveAway(ui.starRating.root, StarBarAway, HudAwaySeconds);
    if (ui.goal) moveAway(ui.goal->root, GoalAway, HudAwaySeconds);
    moveAway(layer().coinAward.root, CoinAwardAway, HudAwaySeconds);
    if (const Engine::NodeRef& board = MapNode::ins().root) Engine::fadeTo(board, 0, BoardFadeSeconds);

    Ui::UiCongratsPass& pass = layer().congratsPass;
    pass.show();
    pass.starRating.showStarRating();
    if (!StettleParam::ins().awardCoin) {
        // Hides the parent, so whatever stands beside the number goes with it.
        pass.txtCoinAward->node()->parent()->setActive(false);
        pass.btnAd->node()->setActive(false);
    }
    exe1();
}

void SettleStep3::exe1() {
    Common::UiMoney2& counter = layer().money2;
    // The resting place is read before the counter is lifted 200 units, so that it can slide back
    // to exactly there.
    const Engine::Vec3 place = counter.root->position();
    counter.root->setActive(true);
    counter.refresh();
    counter.root->setPosition(place + Engine::Vec3(0, Money2DropFrom, 0));
    Engine::moveTo(counter.root, place, Money2DropSeconds);

    // The balance is raised and saved before any icon flies, so leaving during the animation loses
    // nothing; the flight only refreshes the counter.
    Common::Account::ins().money2 += Settle::Money2Paid;
    Common::AccountPersist::save();
    Ui::UiCongratsPass& pass = layer().congratsPass;
    pass.awardMoney2.val->setText(Settle::Money2Paid);

    const Engine::NodeRef hud = Ui::UiMain::ins().root;
    const Engine::NodeRef from = pass.awardMoney2.icon->node();
    const Engine::NodeRef target = counter.icon->node();
    // The delay equals the counter's drop time, so the icons leave when it has settled. The nodes
    // are checked because the screen may have closed meanwhile.
    Engine::after(hud, Money2FlyDelaySeconds, [hud, from, target] {
        if (!hud || !from || !target) return;
        for (int i = 0; i < Settle::Money2Paid; ++i)
            Common::MoneyFly::money2(hud, Engine::Vec2(hud->toLocal(from->worldPosition())), target, Money2FlySpeed,
                                     [] { layer().money2.refresh(); });
    });
}

Engine::Tween CoinFly::exe1(Engine::Vec3 from, Engine::Vec3 to, const Engine::NodeRef& parent) {
    return fly(BannerCoin, from, to, parent);
}

// Slower and flatter than the banner's flight, with a bend of at most 50 to either side and no
// random tilt.
Engine::Tween CoinFly::exe2(Engine::Vec3 from, Engine::Vec3 to, const Engine::NodeRef& parent) {
    return fly(BonusCoin, from, to, parent);
}

} // namespace GameMt
