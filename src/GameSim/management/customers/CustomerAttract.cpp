/*
 * Persuades passers-by to visit, one step per accepted call, and manages the attraction power that
 * this uses up. `exe` checks whether the role can be persuaded and takes a step; the last step
 * goes through `come`, which queues the role, counts it, takes one power and saves. `recovery`
 * runs on a timer and gives power back in whole periods reported by `cycleCtrl`. Both paths share
 * `power` and `cycleCtrl`, which are stored together, so `init` loads them before the first
 * recovery.
 */
#include "GameSim/management/customers/CustomerAttract.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Engine/core/Strings.h"
#include "GameSim/management/customers/CustomerAttractCtrlProgress.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/boost/UiBoosts.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/roles/RoleQueue.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "Ox/data/DataPersist.h"
#include "Ox/text/StringTable.h"

namespace GameSim::CustomerAttract {
namespace {

constexpr const char* Child = "Child_Female_001";

template <size_t N>
std::string anyOf(const std::array<const char*, N>& keys) {
    return Random::global().pick(keys);
}

std::string childLine() {
    return anyOf(std::array{"RoleSpeak#Click#Child_Female_001#001", "RoleSpeak#Click#Child_Female_001#002",
                            "RoleSpeak#Click#Child_Female_001#003", "RoleSpeak#Click#Child_Female_001#004"});
}

/// Says the line under `key`, when there is one.
void say(Role& role, const std::string& key) {
    if (!key.empty()) RoleSpeak::exe(role, Ox::StringTable::get(key), LineSeconds);
}

/// The board's bubble comes with the display board, so there may be none yet.
void refreshBubble() {
    if (UiTipCustomerAttract::ins) UiTipCustomerAttract::ins->refresh();
}

/// The time to the next gain, over the board, while the power is short of full.
void showCountdown(bool shown) {
    const Ref<UiTipCustomerAttract>& bubble = UiTipCustomerAttract::ins;
    if (!bubble || !bubble->cd) return;
    bubble->cd->node()->parent()->setActive(shown);
    if (shown) bubble->cd->setText(cycleCtrl.getCdCountdownString());
}

/// One step more; the last brings the passer-by in. True while steps remain.
bool step(Role& role) {
    // The role must have its `attracted` part, or `value()` throws. With a `max` of 3, the first
    // two calls update the gauge and return true; the third hides it, calls `come` and returns
    // false.
    auto& counter = role.data.attracted.value().counter;
    ++counter.current;
    if (counter.current < counter.max) {
        CustomerAttractCtrlProgress::show(role);
        return true;
    }
    CustomerAttractCtrlProgress::hide(role);
    come(role);
    return false;
}

} // namespace

void init() {
    load();
    refreshBubble();
    // Called once directly, so that periods already due are credited without waiting for the first
    // timer tick.
    recovery();
    Engine::every({}, RecoverySeconds, recovery);
}

bool exe(Role& role) {
    const auto& dine = role.data.dine;
    if (!dine) {
        say(role, speak3(role));
        return false;
    }
    if (dine->state != ComDine::State::None) {
        say(role, speak2(role));
        return false;
    }
    const auto& attracted = role.data.attracted;
    if (!attracted || !attracted->enabled) return false;
    // `checkPower` opens the window for more power when none is left, so it comes after the test
    // that this role can be attracted at all.
    if (!checkPower()) return false;
    // A full counter means `come` has already run; another step would queue the role and charge
    // power again.
    if (attracted->counter.current >= attracted->counter.max) return false;
    if (!CustomerUnlock::isUnlocked(role.data.id)) {
        say(role, "RoleSpeak#AttractCustomer_001");
        return false;
    }
    Sound::convinceRole();
    // After the last step nothing is said here, as `step` then returns false.
    if (step(role)) say(role, speak(role));
    return true;
}

// Takes a step without any of the checks in `exe`, so the caller must make sure that the role can
// be attracted. It also speaks after the last step.
void exe2(Role& role) {
    step(role);
    say(role, speak(role));
}

bool checkPower() {
    if (power.current > 0) return true;
    UiCustomerAttractPowerAdd::createAndShow();
    return false;
}

// The clock restarts only when the power leaves its maximum: with a maximum of 10, going from 10
// to 9 restarts it, while going from 9 to 8 keeps the time already waited. Saving comes last so
// that the new power and the new time are stored together.
void come(Role& role) {
    RoleCmd_Queue::Inqueue(role);
    record();
    powerSub();
    // The gauge was full until now, so no period was running.
    if (power.current == power.max - 1) cycleCtrl.time = Engine::DateTime::now();
    save();
}

void record() {
    ++Player::ins().recordTotal.attractCustomer;
    ++Player::ins().record.attractCustomer;
}

void powerSub() {
    --power.current;
    refreshBubble();
}

void recovery() {
    if (power.current >= power.max) {
        showCountdown(false);
        return;
    }
    showCountdown(true);
    const int periods = cycleCtrl.update();
    if (periods <= 0) return;
    power.current += periods;
    // Several periods may be credited at once: 8 of 10 plus 5 periods would be 13 and is cut to
    // 10.
    if (power.current >= power.max) {
        power.current = power.max;
        showCountdown(false);
        save();
    }
    refreshBubble();
}

void save() {
    Ox::DataPersist::setString(StoreKey, fmt::format("{},{}", power.current, cycleCtrl.time.toString()));
    Ox::DataPersist::save();
}

void load() {
    const std::string stored = Ox::DataPersist::getString(StoreKey);
    // Splits at the first comma, matching what `save` writes. Missing or malformed text leaves the
    // current values alone; both halves are parsed before either is assigned, so power and time
    // cannot come from different states.
    const size_t comma = stored.find(',');
    if (comma == std::string::npos) return;
    const auto current = Engine::tryParseInt(stored.substr(0, comma));
    const auto time = Engine::DateTime::parse(stored.substr(comma + 1));
    if (!current || !time) return;
    power.current = *current;
    cycleCtrl.time = *time;
}

std::string speak(const Role& role) {
    const int count = role.data.attracted ? role.data.attracted->counter.current : 0;
    // Outside this range there is no line, and the empty key keeps the role silent. A count of 2
    // for a female role gives "RoleSpeak#AttractCustomer_Female_002".
    if (count < 1 || count > ComAttracted::StepsToPersuade) return "";
    const char* gender = role.data.info.gender == RoleInfo::Gender::Male ? "Male" : "Female";
    return fmt::format("RoleSpeak#AttractCustomer_{}_{:03}", gender, count);
}

std::string speak2(const Role& role) {
    using State = ComDine::State;
    // `dine` is dereferenced unchecked, so the role must have one; `exe` tests this first.
    switch (role.data.dine->state) {
    case State::MoveToQueue:
    case State::Move:
        return anyOf(
            std::array{"RoleSpeak#CustomerComing_001", "RoleSpeak#CustomerComing_002", "RoleSpeak#CustomerComing_003"});
    case State::Queue: return "RoleSpeak#RoleSelect_Queue";
    case State::Wait:
        return anyOf(
            std::array{"RoleSpeak#CustomerWait_001", "RoleSpeak#CustomerWait_002", "RoleSpeak#CustomerWait_003"});
    case State::Eat:
        return anyOf(std::array{"RoleSpeak#CustomerEat_001", "RoleSpeak#CustomerEat_002", "RoleSpeak#CustomerEat_003"});
    case State::Leave:
        return anyOf(
            std::array{"RoleSpeak#CustomerLeave_001", "RoleSpeak#CustomerLeave_002", "RoleSpeak#CustomerLeave_003"});
    case State::Sit:
    case State::Call:
    case State::PayCall:
        // In these three states only the child has something to say.
        return role.data.id == Child
                   ? anyOf(std::array{"RoleSpeak#Click#Child_Female_001#001", "RoleSpeak#Click#Child_Female_001#002",
                                      "RoleSpeak#Click#Child_Female_001#003"})
                   : "";
    case State::None: return "";
    }
    return "";
}

std::string speak3(const Role& role) { return role.data.id == Child ? childLine() : ""; }

} // namespace GameSim::CustomerAttract
