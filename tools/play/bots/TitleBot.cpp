#include "play/bots/TitleBot.h"

#include "play/bots/Seen.h"

namespace Play {
namespace {

constexpr double TapPause = 0.3;
/// The start button answers with the curtain; a player waits for it before trying again.
constexpr double StartPause = 2;

} // namespace

void TitleBot::act(Driver& game) {
    const NodeRef start = game.tryFind("btnStart");
    if (!start || !game.canTap(start)) return game.wait(TapPause);
    // The box toggles: a start that went nowhere means it was left unticked, so it is tapped again.
    tapIfShown(game, "PrivacyPolicyAgree/Box", TapPause);
    game.tap(start);
    game.wait(StartPause);
}

} // namespace Play
