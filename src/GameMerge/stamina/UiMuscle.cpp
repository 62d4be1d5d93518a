/*
 * Draws the stamina counter and drives its regeneration from a one-second tick. Each tick asks
 * MusicleRecovery for earned points, adds them to the player's stamina and saves. Rewards are
 * already in that stamina, so inFlight holds them back from the display until they land.
 */
#include "GameMerge/stamina/UiMuscle.h"

#include "GameMerge/save/Player.h"
#include "GameMerge/save/PlayerPersist.h"
#include "GameMerge/stamina/MusicleRecovery.h"
#include "GameMerge/stamina/UiMuscleAdd.h"
#include "GameMerge/ui/UiMain.h"
#include "Ox/ui/FirstButton.h"

namespace GameMerge {
namespace {

constexpr float TickSeconds = 1;

} // namespace

void UiMuscle::init(Engine::NodeRef node) {
    root = std::move(node);
    icon = root->get<Engine::Image>("Icon");
    val = root->firstBelow<Engine::Text>();
    countdown = root->get<Engine::Text>("Countdown");
    val->setText("0");
    refresh();
    // The stored start must be in before the first refreshCd, or the time away would not be
    // counted.
    MusicleRecovery::load();
    refreshCd();
    Engine::every(root, TickSeconds, [this] { refreshCd(); });
    Ox::firstButton(root)->onClick.add([] { UiMuscleAdd::create(UiMain::ins().root); });
}

void UiMuscle::refresh() const { val->setText(Player::ins().muscle.current - inFlight); }

void UiMuscle::refreshCd() const {
    Common::CurrentMax& muscle = Player::ins().muscle;
    // A reward can lift the stamina above the maximum; it is left there, and no points are earned
    // until it falls below.
    if (muscle.current >= muscle.max) {
        countdown->node()->setActive(false);
        return;
    }
    countdown->node()->setActive(true);
    if (const int n = MusicleRecovery::recover(); n > 0) {
        // Points beyond the maximum are cut: with 98 of 100 and 5 earned, the player gets 2.
        muscle.current += n;
        if (muscle.current >= muscle.max) {
            muscle.current = muscle.max;
            countdown->node()->setActive(false);
        }
        refresh();
        PlayerPersist::save();
    }
    countdown->setText(MusicleRecovery::getLeftDuration());
}

void UiMuscle::expect(int n) {
    // With 50 points and a paid reward of 20 the stamina is 70, but the counter still shows 50 and
    // climbs by one per landing.
    inFlight += n;
    refresh();
}

void UiMuscle::land() {
    if (inFlight > 0) --inFlight;
    refresh();
}

} // namespace GameMerge
