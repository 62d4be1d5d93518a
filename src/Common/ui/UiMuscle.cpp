/*
 * Refreshes a stamina counter once a second in one of two looks: the time left of unlimited
 * stamina, or the amount with either the "Full" mark or the recovery's cooldown. Each look sets
 * the nodes it shares with the other, so they can alternate in either direction.
 */
#include "Common/ui/UiMuscle.h"

#include "Common/account/Account.h"
#include "Common/time/Countdown.h"
#include "Common/time/MuscleRecovery.h"
#include "Common/time/TimeText.h"

namespace Common {

using namespace Engine;

namespace {
constexpr float RefreshSeconds = 1;
}

void UiMuscle::init(NodeRef trans) {
    root = std::move(trans);
    text = root->get<Text>("Text");
    txtTime = root->get<Text>("Time");
    full = root->find("Full");
    unlimited = root->find("Unlimited");
    add = root->find("Add");
    btn = root->get<Button>("ClickRegion");

    text->setText("");
    txtTime->setText("");
    btn->onClick.add([self = Ref<const UiMuscle>(this)] {
        if (self) self->onClick();
    });
    unlimited->setActive(false);
    add->destroy();

    // A second `init` would otherwise leave two loops running. In the new one the refresh comes
    // before the wait, so the blank texts do not last a whole second.
    loop.kill();
    loop = sequence(loopTarget)
               .call([self = Ref<const UiMuscle>(this)] {
                   if (!self) return;
                   // Once the node is gone the loop ends itself, since `refresh` works on nodes
                   // found below it.
                   if (self->root)
                       self->refresh();
                   else
                       self->loop.kill();
               })
               .wait(RefreshSeconds)
               .loop();
}

void UiMuscle::refresh() const {
    if (const int left = Home::UnlimitedMuscle::ins().countdown.exe(); left > 0) {
        unlimited->setActive(true);
        text->node()->setActive(false);
        full->setActive(false);
        refreshTime2(left);
        return;
    }
    unlimited->setActive(false);
    text->node()->setActive(true);
    // Recovery is brought up to date before the amount is read, so the number includes whatever it
    // credits.
    refreshTime();
    text->setText(Account::ins().muscle.current);
}

void UiMuscle::refreshTime() const {
    MuscleRecovery& recovery = MuscleRecovery::ins();
    recovery.exe();
    const CurrentMax& muscle = Account::ins().muscle;
    // Stamina above the maximum counts as full too: 6 of 5 shows the mark and no time.
    const bool recovering = muscle.current < muscle.max;
    full->setActive(!recovering);
    txtTime->node()->setActive(recovering);
    if (recovering) txtTime->setText(TimeLenString::toString(recovery.cooldown));
}

void UiMuscle::refreshTime2(int secondsLeft) const {
    txtTime->node()->setActive(true);
    txtTime->setText(TimeLenString::toString(secondsLeft));
}

} // namespace Common
