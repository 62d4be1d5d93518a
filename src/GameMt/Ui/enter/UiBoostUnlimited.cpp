// The booster item's free window and its lock on the first levels: ready for the popup, which does not use them yet.
#include "Common/account/Account.h"
#include "Common/time/Countdown.h"
#include "Common/time/TimeText.h"
#include "GameMt/Ui/enter/UiBoost.h"
#include "Ox/text/StringTable.h"

namespace GameMt {

using namespace Engine;

namespace {

constexpr float CountdownTickSeconds = 1;
/// Boosters are locked before this level.
constexpr int UnlockLevelIdx = 10;
constexpr const char* UnlockText = "Game#BoosterUnlock";

// Null for an id without a free window, which refreshUnlimited() takes as nothing to do.
Common::CountdownPersistent* unlimitedWindowOf(const std::string& entityId) {
    if (entityId == "BombH") return &Common::UnlimitedCarred_BombH::ins();
    if (entityId == "BombArea") return &Common::UnlimitedCarred_BombArea::ins();
    if (entityId == "Rainbow") return &Common::UnlimitedCarred_Rainbow::ins();
    return nullptr;
}

Ref<Text> textBelow(const NodeRef& node) { return node->firstBelow<Text>(); }

} // namespace

// Starts the free display only if time is left, then updates the countdown each second. The first
// pass of the loop writes the text without waiting.
void UiBoosterItem::refreshUnlimited() {
    Common::CountdownPersistent* window = unlimitedWindowOf(entityId);
    if (!window || window->countdown.exe() <= 0) return;
    setUnlimited(true);
    // Ends the loop of an earlier call, so that repeated refreshes do not leave several running on
    // one item.
    countdownLoop.kill();
    countdownLoop = sequence(unlimitedCountdown)
                        .call([this, window] {
                            const int left = window->countdown.exe();
                            if (const Ref<Text> text = textBelow(unlimitedCountdown))
                                text->setText(Common::TimeLenString::toString(left));
                            // The last pass has already written the remaining time; now the loop
                            // stops and the item returns to its normal, deselected look.
                            if (left > 0) return;
                            countdownLoop.kill();
                            setUnlimited(false);
                        })
                        .wait(CountdownTickSeconds)
                        .loop();
}

// While the window runs, the item counts as selected and its button is hidden, so a tap cannot
// deselect it. Turning it off also reloads the count from the account.
void UiBoosterItem::setUnlimited(bool v) {
    txtCount->node()->setActive(!v);
    countUnlimited->setActive(v);
    unlimitedCountdown->setActive(v);
    btn->node()->setActive(!v);
    isSelected = v;
    if (v) return;
    showSelected(false);
    refreshCount();
}

// Index 9 is still locked and index 10 is open. Locking hides every other child, and refresh()
// then skips the item. Opening removes only the blockade; the next refresh() brings the other
// children back.
void UiBoosterItem::refreshBlockable() const {
    if (Common::Account::ins().progress.linear1.idx >= UnlockLevelIdx) {
        blockade->setActive(false);
        return;
    }
    showBlockade(true);
    if (const Ref<Text> text = textBelow(blockade))
        text->setText(Ox::StringTable::get(UnlockText, {{"Level", UnlockLevelIdx}}));
}

} // namespace GameMt
