#include "play/bots/MapBot.h"

#include <algorithm>
#include <utility>

#include "Engine/scene/Scenes.h"
#include "play/bots/Journal.h"
#include "play/bots/Plan.h"
#include "play/bots/Seen.h"

namespace Play {
namespace {

constexpr double TapPause = 0.3;
/// A popup's entrance, or the reward that follows a claim.
constexpr double SettlePause = 0.6;
constexpr double RidePause = 0.4;
/// The ride along the road has a little speed of its own after the finger lifts.
constexpr double RideSeconds = 0.3;
/// The longest an advert takes, with its loading.
constexpr double SecondsForAVideo = 10;
/// How long the start button takes to answer: the curtain into the level, or a box that says why not.
constexpr double EnterPatience = 3;
/// A ride shorter than the map's tap slop would be taken for a tap; a longer one overshoots a node.
constexpr float ShortestRide = 150;
constexpr float LongestRide = 500;
/// Rides in a row that reach nothing tappable before the player gives the map a rest.
constexpr int MostRides = 30;
/// What a player does when the map refuses: looks elsewhere for a while.
constexpr double RestSeconds = 60;
/// Stamina comes back a point at a time; a player with none, and nothing to claim, comes back later.
constexpr double StaminaWaitSeconds = 60;
/// Refusals for want of stamina in a row before the player stops asking for videos and waits.
constexpr int MostRefusals = 2;
/// The day's sign-in is looked at this often, in seconds of play.
constexpr double SignInLookSeconds = 3600;

double now() { return Time::elapsed(); }

bool shown(const Driver& game, std::string_view tail) { return static_cast<bool>(game.tryFind(tail)); }

int stamina(const Driver& game) {
    // A counter that shows no number is the window of unlimited stamina.
    return amountAt(game, "Border/Top/Muscle/Text").value_or(1);
}

} // namespace

MapBot::MapBot() { Plan::cameBack(); }
MapBot::~MapBot() { Plan::leftMap(); }

bool MapBot::answer(Driver& game) {
    if (shown(game, "AdStandIn/Card")) {
        // The video plays to its end, which pays.
        game.waitUntil([&] { return !shown(game, "AdStandIn/Card"); }, SecondsForAVideo);
        game.wait(TapPause);
        return true;
    }
    for (const std::string_view step : {"GetAward/Click", "Dialogue/Click", "Dialog/btnOK", "GiftDialog/btnOK"})
        if (tapIfShown(game, step, SettlePause)) return true;
    if (shown(game, "Sign/BtnList")) {
        if (tapIfShown(game, "Sign/BtnList/btnSign", SettlePause)) return true;
    }
    // Whatever else stands open, the wheel, the help, the settings or the stamina shop, is closed: the map is played
    // from the road, and the pre-level popup from its start button.
    if (tapIfShown(game, "Help/btnOK", TapPause)) return true;
    for (const NodeRef& close : game.findAll("btnClose"))
        if (!close->path().ends_with("EnterLevel/btnClose") && tapIfShown(game, close, TapPause)) return true;
    return false;
}

bool MapBot::signIn(Driver& game) {
    if (!Plan::due(Plan::Chore::SignIn, SignInLookSeconds)) return false;
    return tapIfShown(game, "Border/Right/btnSign", SettlePause);
}

bool MapBot::openGift(Driver& game) {
    if (shown(game, "Border/Right/btnGift/Cooldown")) return false;
    return tapIfShown(game, "Border/Right/btnGift", SettlePause);
}

bool MapBot::gatherStamina(Driver& game) {
    if (stamina(game) > 0) return false;
    if (shown(game, "EnterLevel/btnEnter")) {
        // The sign-in and the gift stand behind the popup, which is opened again from its node afterwards; once a
        // visit, should neither of them answer.
        const bool something =
            Plan::isDue(Plan::Chore::SignIn, SignInLookSeconds) || !shown(game, "Border/Right/btnGift/Cooldown");
        return something && !std::exchange(gathered, true) && tapIfShown(game, "EnterLevel/btnClose", TapPause);
    }
    return signIn(game) || openGift(game);
}

bool MapBot::enterLevel(Driver& game) {
    if (!shown(game, "EnterLevel/btnEnter")) return false;
    // A level not made yet says so on the popup; a player leaves it and the map alone for a while.
    if (shown(game, "EnterLevel/Goal/Missing")) {
        tapIfShown(game, "EnterLevel/btnClose", TapPause);
        restUntil = now() + RestSeconds;
        return true;
    }
    if (stamina(game) > 0) refusals = 0;
    if (stamina(game) <= 0 && ++refusals > MostRefusals) {
        game.wait(StaminaWaitSeconds);
        if (stamina(game) > 0) refusals = 0;
        return true;
    }
    if (!tapIfShown(game, "EnterLevel/btnEnter", 0)) return false;
    game.waitUntil([&] { return Scenes::activeName() != "Home" || shown(game, "Dialog/btnOK"); }, EnterPatience);
    if (Scenes::activeName() != "Home") Journal::levelEntered();
    return true;
}

NodeRef MapBot::currentNode(const Driver& game) const {
    const NodeRef current = game.tryFind("State/Current");
    // The node's root holds its state and its collider.
    return current ? current->parent()->parent()->tryFind("Hit") : NodeRef{};
}

bool MapBot::rideTo(Driver& game, const NodeRef& target) {
    if (game.canTap(target)) {
        rides = 0;
        game.tap(target);
        game.wait(SettlePause);
        return true;
    }
    if (++rides > MostRides) {
        rides = 0;
        restUntil = now() + RestSeconds;
        return false;
    }
    // A finger drawn down the screen takes the camera on along the road, and so brings what lies ahead down towards
    // the middle; what lies behind the camera is fetched the other way.
    const std::optional<Vec2> seen = Driver::shownAt(target);
    const float along = seen ? std::clamp(std::abs(seen->y), ShortestRide, LongestRide) : LongestRide;
    const float down = seen && seen->y > 0 ? along : -along;
    game.drag(Vec2(0, down / 2), Vec2(0, -down / 2), RideSeconds);
    game.wait(RidePause);
    return true;
}

void MapBot::act(Driver& game) {
    if (answer(game) || gatherStamina(game) || enterLevel(game)) return;
    if (now() < restUntil) return game.wait(TapPause);
    if (const NodeRef node = currentNode(game)) {
        if (rideTo(game, node)) return;
    } else if (const NodeRef portal = game.tryFind("Transfer/2/Gate")) {
        // Every level of the section is passed: the way on is the portal, unless it says the next is not open.
        if (rideTo(game, portal)) {
            if (shown(game, "Dialog/btnOK")) restUntil = now() + RestSeconds;
            return;
        }
    }
    game.wait(TapPause);
}

} // namespace Play
