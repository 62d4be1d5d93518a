/*
 * Runs the widgets of a won level: the banner, the coin counter with its sparkles, and the pass
 * panel that pays out. They share one number, CoinAdd::ins().count: the counter and the panel show
 * it, the video multiplies it, and the tap that leaves the level adds it to the account. Each
 * widget's init finds its nodes and hides what must not show yet, so it comes before the other
 * calls. Callbacks that may run after the HUD has been replaced look it up again through
 * UiMain::ins() or check a captured node first.
 */
#include "GameMt/Ui/UiSettleWidgets.h"

#include "Common/account/Account.h"
#include "Common/scene/SceneChange.h"
#include "Common/services/Ad.h"
#include "Engine/core/Random.h"
#include "Engine/tween/Tween.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/settle/StepTransition.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/UiMain.h"
#include "Ox/ui/NumberRolling.h"

namespace GameMt {

namespace {

/// The counter slides in from this far right of its place, in HUD units.
constexpr float CoinAwardSlideFrom = 300;
constexpr float CoinAwardSlideSeconds = 0.3f;
/// A sparkle lands within this square around the counter's centre, in HUD units: [-40, 40).
constexpr int SparkleSpread = 40;
// The peak opacity of a sparkle: it takes 0.3 s to rise to this and 0.3 s to fade out again, 0.6 s
// in all.
constexpr float SparkleAlpha = 0.5f;
constexpr float SparkleHalfSeconds = 0.3f;
constexpr float PassFadeSeconds = 0.5f;
/// One turn of the rays behind the panel.
constexpr float LightTurnSeconds = 5;
constexpr float StarsDelaySeconds = 0.5f;
constexpr float StarsGapSeconds = 0.2f;
/// The video's reward.
constexpr int AdCoinFactor = 3;
constexpr float AdRollSeconds = 1;

} // namespace

void UiCongratsTarget::init(const Engine::NodeRef& node) {
    root = node->find("CongratsTarget");
    root->setActive(false);
    animator = root->get<Engine::Animator>();
}

// Leaves the banner up until hide(); only the overload that takes a clip name takes it down by
// itself.
void UiCongratsTarget::show() {
    root->setActive(true);
    animator->play("Show");
}

void UiCongratsTarget::show_NoCoin() {
    root->setActive(true);
    animator->play("Show_NoCoin");
}

// The wait runs on the map's root, not on the banner, and the callback holds its own reference to
// the banner instead of this object. If the banner is gone by then, `complete` is still notified.
// A clip whose length is unknown counts as 0 seconds.
void UiCongratsTarget::show(const std::string& name, Engine::Action complete) {
    root->setActive(true);
    animator->play(name);
    const float seconds = animator->length(name).value_or(0);
    Engine::after(MapNode::ins().root, seconds, [banner = root, complete = std::move(complete)] {
        if (banner) banner->setActive(false);
        Engine::notify(complete);
    });
}

// Does nothing before init has found the banner.
void UiCongratsTarget::hide() {
    if (root) root->setActive(false);
}

} // namespace GameMt

namespace GameMt::Ui {

// Reuses a finished sparkle from the pool and copies the hidden "Light" only when the pool has
// none, so the number of copies follows how many sparkles overlap. Does nothing until the counter
// has set `owner` and `light`.
void UiCoinLight::showOne() {
    if (!owner || !light) return;
    Engine::Ref<Engine::Image> sparkle = pool.get();
    if (!sparkle) sparkle = light->copy(owner)->get<Engine::Image>();
    const Engine::NodeRef node = sparkle->node();
    // A new copy comes from a hidden node and a pooled one was switched off when it finished, so
    // both need switching on.
    node->setActive(true);
    node->setParent(owner, Engine::Keep::Local);
    Engine::Random& chance = Engine::Random::global();
    node->setPosition(Engine::Vec2(static_cast<float>(chance.range(-SparkleSpread, SparkleSpread)),
                                   static_cast<float>(chance.range(-SparkleSpread, SparkleSpread))));
    node->moveToBack();
    node->setAngle(static_cast<float>(chance.range(0, 360)));
    // Starts fully transparent, whatever colour the copied light has, so that the first fade rises
    // from 0.
    sparkle->color = Engine::Color(1, 1, 1, 0);
    Engine::sequence(node)
        .then(Engine::fadeTo(sparkle, SparkleAlpha, SparkleHalfSeconds))
        .then(Engine::fadeTo(sparkle, 0, SparkleHalfSeconds))
        .call([sparkle] {
            if (!sparkle) return;
            sparkle->node()->setActive(false);
            // The pool is reached through the current HUD, and the sparkle goes back only if it
            // hangs under that HUD's counter. One left from a replaced HUD is thus never handed
            // out by the new pool.
            UiCoinLight& lights = UiMain::ins().settle.coinAward.coinLight;
            if (sparkle->node()->parent() == lights.owner) lights.pool.put(sparkle);
        });
}

// `light` stays hidden for good: it serves only as the model that the sparkles are copied from.
void UiCoinAward::init(const Engine::NodeRef& node) {
    root = node->find("CoinAward");
    icon = root->get<Engine::Image>("Icon");
    val = root->get<Engine::Text>("val");
    light = root->find("Light");
    root->setActive(false);
    light->setActive(false);
    // Read before any show(), which moves the root away from its authored place.
    home = root->position();
    coinLight.owner = root;
    coinLight.light = light;
    coinLight.init(root);
}

// The start is computed from `home`, not from the current position, so calling this again in
// mid-slide does not push the counter further out. With home at x = 100 it starts at 400 and is
// back at 100 after 0.3 s.
void UiCoinAward::show() {
    root->setActive(true);
    root->setPosition(home + Engine::Vec3(CoinAwardSlideFrom, 0, 0));
    Engine::moveTo(root, home, CoinAwardSlideSeconds);
}

void UiCoinAward::refresh() {
    if (val) val->setText(CoinAdd::ins().count);
}

// The animators keep the order of the children, so the first child is the first star to appear.
// Clearing first keeps a second init from doubling the list.
void UiWinStarRating::init(const Engine::NodeRef& node) {
    root = node->find("StarRating");
    animators.clear();
    for (const Engine::NodeRef& star : root->children()) animators.push_back(star->get<Engine::Animator>());
}

// Capped at the number of star nodes, so a higher rating cannot index past the list. Three stars
// appear 0.5, 0.7 and 0.9 s after the call, with sounds 1, 2 and 3; a star without an animator
// still gets its sound.
void UiWinStarRating::showStarRating() {
    const int earned = std::min(StarRating::ins().getStar(), static_cast<int>(animators.size()));
    Engine::Sequence stars = Engine::sequence(root).wait(StarsDelaySeconds);
    for (int i = 1; i <= earned; ++i) {
        if (i > 1) stars = stars.wait(StarsGapSeconds);
        stars = stars.call([star = animators[static_cast<size_t>(i - 1)], i] {
            if (star) star->play("Show");
            Sound::ins().star(i);
        });
    }
}

void UiCongratsPass::init(const Engine::NodeRef& node) {
    root = node->find("CongratsPass");
    root->setActive(false);
    txtCoinAward = root->get<Engine::Text>("CoinAward/val");
    starRating.init(root);
    click = root->get<Engine::Button>("Click");
    btnAd = root->get<Engine::Button>("btnAd");
    // Through the HUD of the moment, which a restart replaces while this scene is still up.
    click->onClick.add([] { UiMain::ins().settle.congratsPass.onClick(); });
    btnAd->onClick.add([] { UiMain::ins().settle.congratsPass.onClick_Ad(); });
    awardMoney2.root = root->find("AwardMoney2");
    awardMoney2.val = awardMoney2.root->firstBelow<Engine::Text>();
    awardMoney2.icon = awardMoney2.root->firstBelow<Engine::Image>();
}

// Fades the panel in and shows the coins, but pays nothing and does not start the stars, which
// need their own call to showStarRating().
void UiCongratsPass::show() {
    root->setActive(true);
    root->alpha = 0;
    Engine::fadeTo(root, 1, PassFadeSeconds);
    // The rays are optional. A full turn ends at the angle where it began, so the tween must be
    // told to go beyond 360 degrees, and linear easing keeps the speed even where the loop
    // restarts.
    if (const Engine::NodeRef rays = root->tryFind("Light"))
        Engine::rotateTo(rays, rays->rotation() + Engine::Vec3(0, 0, 360), LightTurnSeconds, Engine::Turn::Beyond360)
            .ease(Engine::Ease::Linear)
            .loop();
    txtCoinAward->setText(CoinAdd::ins().count);
}

void UiCongratsPass::onClick_Ad() {
    // The video ends seconds later, when this HUD may have been replaced: the panel is found again through its node.
    Common::Ad::ins().showVideo([panel = root] {
        UiCongratsPass& pass = UiMain::ins().settle.congratsPass;
        // Goes on only if the panel that started the video is still the HUD's panel and its button
        // has not been used up. Switching the button off below makes the reward single: 20 coins
        // become 60, and a second callback cannot make them 180.
        if (!panel || pass.root != panel || !pass.btnAd || !pass.btnAd->interactable) return;
        pass.btnAd->interactable = false;
        pass.btnAd->node()->setActive(false);
        // The count is tripled at once and only the text takes a second to catch up, so a tap
        // during the roll collects the full sum.
        CoinAdd::ins().count *= AdCoinFactor;
        Sound::ins().coinFly();
        Ox::NumberRolling::Start(pass.txtCoinAward, CoinAdd::ins().count, AdRollSeconds);
        if (const auto rise = pass.txtCoinAward->node()->parent()->tryGet<Engine::Animator>()) rise->play("Ad");
    });
}

// Switching the button off first makes a double tap pay once. The coins are added before the save,
// so that the saved account includes them.
void UiCongratsPass::onClick() {
    if (!click->interactable) return;
    click->interactable = false;
    Common::SceneChange::exe(Param::ins().sceneId);
    Common::Account::ins().money += CoinAdd::ins().count;
    Common::AccountPersist::save();
}

} // namespace GameMt::Ui
