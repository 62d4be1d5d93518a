#include "GameSim/management/customers/CustomerAttract.h"

#include <algorithm>

#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/spare/PlayerPersist3.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/boosts/Boosts.h"
#include "GameSim/ui/bubbles/ArticleBubbles.h"
#include "GameSim/ui/bubbles/RoleBubbles.h"
#include "GameSim/world/ai/Ai_Waiter.h"
#include "GameSim/world/dining/RoleQueue.h"
#include "GameSim/world/presentation/RoleSpeak.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/data/DataPersist.h"

namespace GameSim {
namespace {

constexpr auto StoredKey = "GameSim_CustomerAttract";
constexpr float LineSeconds = 1;

/// Only the child answers a tap with lines of her own.
void chatIfChild(Role& role, int lineCount) {
    if (role.data.id == "Child_Female_001")
        RoleSpeak::sayOneOf(role, "RoleSpeak#Click#Child_Female_001#", lineCount, LineSeconds);
}

void chatAboutMeal(Role& customer) {
    using State = ComDine::State;
    constexpr int Variants = 3;
    auto say = [&](std::string_view stem) { RoleSpeak::sayOneOf(customer, stem, Variants, LineSeconds); };
    switch (customer.data.dine->state) {
    case State::MoveToQueue:
    case State::Move: say("RoleSpeak#CustomerComing_"); break;
    case State::Queue: RoleSpeak::say(customer, "RoleSpeak#RoleSelect_Queue", LineSeconds); break;
    case State::Wait: say("RoleSpeak#CustomerWait_"); break;
    case State::Eat: say("RoleSpeak#CustomerEat_"); break;
    case State::Leave: say("RoleSpeak#CustomerLeave_"); break;
    default: chatIfChild(customer, Variants); break;
    }
}

/// Each step of persuasion has its line.
void sayCountLine(Role& role) {
    int count = role.data.attracted->counter.current;
    if (count < 1 || count > ComAttracted::StepsToPersuade) return;
    const char* gender = role.data.info.gender == RoleInfo::Gender::Male ? "Male" : "Female";
    RoleSpeak::say(role, fmt::format("RoleSpeak#AttractCustomer_{}_{:03}", gender, count), LineSeconds);
}

/// Returns whether that was the last step.
bool persuade(Role& role) {
    Common::CurrentMax& steps = role.data.attracted->counter;
    if (++steps.current < steps.max) {
        CustomerAttractCtrlProgress::show(role);
        return false;
    }
    CustomerAttractCtrlProgress::hide(role);
    CustomerAttract::come(role);
    return true;
}

bool isFull() { return CustomerAttract::power.current >= CustomerAttract::power.max; }

} // namespace

Common::CurrentMax CustomerAttract::power{.current = 30, .max = 30};
Common::CycleCtrl CustomerAttract::cycleCtrl{.duration = 60};

void CustomerAttract::init() {
    load();
    refreshBubble();
    recovery();
    every(WorldNode::ins().root, 1, recovery);
}

bool CustomerAttract::exe(Role& role) {
    if (!role.data.dine) {
        chatIfChild(role, 4);
        return false;
    }
    if (!role.isDining(ComDine::State::None)) {
        chatAboutMeal(role);
        return false;
    }
    const auto& attracted = role.data.attracted;
    if (!attracted || !attracted->enabled || !checkPower()) return false;
    if (attracted->counter.current >= attracted->counter.max) return false;
    if (!CustomerUnlock::isUnlocked(role.data.id)) {
        RoleSpeak::say(role, "RoleSpeak#AttractCustomer_001", LineSeconds);
        return false;
    }
    Sound::convinceRole();
    if (!persuade(role)) sayCountLine(role);
    return true;
}

void CustomerAttract::exe2(Role& role) {
    persuade(role);
    sayCountLine(role);
}

bool CustomerAttract::checkPower() {
    if (power.current > 0) return true;
    UiCustomerAttractPowerAdd::createAndShow();
    return false;
}

void CustomerAttract::come(Role& role) {
    RoleCmd_Queue::Inqueue(role);
    record();
    powerSub();
    // A full gauge has no period running.
    if (power.current == power.max - 1) cycleCtrl.time = DateTime::now();
    save();
}

void CustomerAttract::record() { Player::ins().count(&Player::Record::attractCustomer); }

void CustomerAttract::powerSub() {
    --power.current;
    refreshBubble();
}

void CustomerAttract::recovery() {
    // What is gained short of the maximum needs no save: the stored pair yields the same at the next start.
    if (!isFull()) {
        power.current += std::clamp(cycleCtrl.update(), 0, power.max - power.current);
        if (isFull()) save();
        refreshBubble();
    }
    if (UiTipCustomerAttract::ins)
        UiTipCustomerAttract::ins->showCountdown(isFull() ? "" : cycleCtrl.getCdCountdownString());
}

void CustomerAttract::refreshBubble() {
    if (UiTipCustomerAttract::ins) UiTipCustomerAttract::ins->refresh();
}

void CustomerAttract::save() {
    Ox::DataPersist::setString(StoredKey, fmt::format("{},{}", power.current, cycleCtrl.time.toString()));
    Ox::DataPersist::save();
}

void CustomerAttract::load() {
    std::string stored = Ox::DataPersist::getString(StoredKey);
    if (stored.empty()) return;
    std::vector<std::string> fields = split(stored, ',');
    auto current = tryParseInt(fields.front());
    auto periodStart = DateTime::parse(fields.back());
    if (!current || !periodStart) {
        Log::warning("The stored attraction power \"{}\" cannot be read", stored);
        return;
    }
    power.current = *current;
    cycleCtrl.time = *periodStart;
}

void CustomerAttractCtrlProgress::show(Role& role) {
    auto& bar = role.presentation.customerAttractProgress;
    if (!bar) {
        bar = UiTipCustomerAttractProgress::create();
        bar->follow(role);
    }
    bar->progress.setVal(role.data.attracted->counter.current, role.data.attracted->counter.max);
}

void CustomerAttractCtrlProgress::hide(Role& role) {
    auto& bar = role.presentation.customerAttractProgress;
    if (bar) bar->dismiss();
    bar = nullptr;
}

} // namespace GameSim
