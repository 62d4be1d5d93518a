/*
 * Shows the sign-in calendar and pays the award of the current day, once for a plain sign-in or
 * doubled after a video. Both buttons end in the same signing function, which marks and saves the
 * day before it grants and displays the award.
 */
#include "GameSim/ui/rewards/UiSign.h"

#include "Common/account/Award.h"
#include "Common/account/Sign.h"
#include "Common/audio/Sound.h"
#include "Common/config/Tables.h"
#include "GameSim/management/progress/SignSys.h"
#include "GameSim/management/tasks/Awards.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/ui/rewards/UiGetAward.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

using SignState = Common::Sign::SignState;

// Takes a zero-based day and uses only the first award in its list; an empty list makes `at`
// throw.
Award awardOfDay(int idx) { return AwardParser::parseList(Common::CfgSign::ins().data.at(idx).text("Award")).at(0); }

void showDay(const NodeRef& cell, int idx, SignState state) {
    Award award = awardOfDay(idx);
    // Index 0 is displayed as day 1.
    cell->get<Text>("Day")->setText(Ox::StringTable::format("Ui#Game2_Sign_Day", idx + 1));
    setIcon(cell->get<Image>("Award/Icon"), AwardIcon::get(award.awardType, award.str));
    cell->get<Text>("Award/txtCount")->setText(awardCaption(award));

    cell->find("Before")->setActive(state == SignState::Before);
    cell->find("CurrentSigned")->setActive(state == SignState::CurrentSigned);
    cell->find("CurrentUnsigned")->setActive(state == SignState::CurrentUnsigned);
    cell->find("After")->setActive(state == SignState::After);
    // The signed mark is shared by two states, while the four nodes above exclude one another.
    cell->find("SignedFlag")->setActive(state == SignState::Before || state == SignState::CurrentSigned);
}

/// Pays only if today can still be signed.
bool signToday(int multiple) {
    Common::Sign& calendar = Common::Sign::ins();
    // Stops here, with nothing saved or paid, if the calendar refuses the signing.
    if (!calendar.signToday()) return false;
    // Saved ahead of the grant, so an interruption between the two cannot leave an award paid for
    // a day that still counts as unsigned.
    Common::SignPersist::save();

    Award award = awardOfDay(calendar.getTodayIdx());
    // Changes a local copy, so the table keeps its amount. The popup shows the multiplied count:
    // 50 doubled appears as 100.
    award.n *= multiple;
    GetAward::exe(award.awardType, award.n, award.str);
    UiGetAward::createAndShow({&award, 1});
    SignSys::checkBubble();
    return true;
}

} // namespace

Ref<UiSign> UiSign::createAndShow() {
    trackUi("UiSign", "Show");
    return openPanel<UiSign>("Sign");
}

void UiSign::init() {
    const Common::Sign& calendar = Common::Sign::ins();
    Common::Sign::States states = calendar.getStates();
    // The children of Items must be in day order, with at least one for each of the Days.
    for (int idx = 0; idx < Common::Sign::Days; ++idx) showDay(root->find("Items")->child(idx), idx, states[idx]);
    root->find("BtnList")->setActive(!calendar.isSignToday());
    root->find("GetFlag")->setActive(calendar.isSignToday());

    Common::ButtonClickSoundSetter::add(root);
    root->find("BtnList/btnSign")->onClick([this] { onClick_Sign(); });
    root->find("BtnList/btnAd")->onClick([this] { onClick_Ad(); });
}

void UiSign::onClick_Sign() const {
    // If signing is refused the panel stays open and no click is tracked.
    if (!signToday(1)) return;
    trackUi("UiSign", fmt::format("btnNormalClick_Day_{}", Common::Sign::ins().getTodayIdx()));
    close();
}

void UiSign::onClick_Ad() {
    trackUi("UiSign", fmt::format("btnDoubleClick_Day_{}", Common::Sign::ins().getTodayIdx()));
    // The callback captures nothing from the panel, so it does not depend on the panel still
    // existing. signToday checks the day again at that moment.
    closeAfterVideo([] { signToday(2); });
}

} // namespace GameSim
