/*
 * Runs the lucky wheel from the tap to the prize. A start is refused while the wheel turns or when
 * the enforced daily limit is used up; otherwise a video plays, and its callback spends a spin,
 * draws the prize and turns the wheel to the segment already chosen. The prize is granted when the
 * rotation completes. The remaining spins are kept in persistent storage with the date of the last
 * spin, so the count renews itself on another day.
 */
#include "GameSim/ui/rewards/UiLottery.h"

#include "Common/account/Award.h"
#include "Common/audio/Sound.h"
#include "Common/config/CfgGeneral.h"
#include "Common/config/Tables.h"
#include "Common/services/Ad.h"
#include "Common/ui/Dialogs.h"
#include "GameSim/management/tasks/Awards.h"
#include "GameSim/ui/Notice.h"
#include "GameSim/ui/Panel.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/ui/rewards/UiGetAward.h"
#include "Ox/data/DataPersist.h"
#include "Ox/text/StringTable.h"
#include "Ox/util/WeightRandom.h"

namespace Common {
namespace {

// These name the stored values; under other keys the saved count and date would no longer be
// found.
constexpr auto CountKey = "Lottery_Count", DateKey = "Lottery_LastDate";
constexpr int SegmentCount = 8;

// The values are child indices: light activates the child whose index equals the look, so their
// order must match the children of a lamp.
enum class Lamp { Off, Leading, Opposite };

/// A lamp has one child for each of its looks.
void light(const NodeRef& lamp, Lamp look) {
    for (int i = 0; i < lamp->childCount(); ++i) lamp->child(i)->setActive(i == static_cast<int>(look));
}

void switchOff(const NodeRef& ring) {
    for (const NodeRef& lamp : ring->children()) light(lamp, Lamp::Off);
}

// The drawn id is used directly as an index into the prize table and as the segment number, so ids
// must count from 0 in table order.
int drawSegment() {
    Ox::WeightRandom draw;
    for (const CfgLottery::Item& prize : CfgLottery::ins().data) draw.add(prize.id, prize.probability);
    return parseInt(draw.extract().value());
}

void track(std::string_view action) { GameSim::trackUi("UiLottery", action); }

} // namespace

// Only reads. If the stored date differs from today, the stored count is ignored and the full 20
// returned; before the first spin there is no date, and the default gives 20 as well.
int LotteryCountLimit::getCount() {
    std::string lastDay = Ox::DataPersist::getString(DateKey);
    bool isNewDay = !lastDay.empty() && lastDay != DateTime::now().toDayString();
    return isNewDay ? max : Ox::DataPersist::getInt(CountKey, max);
}

// Count and date are written together: the first spin of a new day stores 19 with today's date,
// and from then on getCount trusts the number. There is no floor here; the limit is applied in
// onClick_Start.
int LotteryCountLimit::decrease() {
    int left = getCount() - 1;
    Ox::DataPersist::setInt(CountKey, left);
    Ox::DataPersist::setString(DateKey, DateTime::now().toDayString());
    Ox::DataPersist::save();
    return left;
}

// With 8 items a segment spans 45 degrees. From 90 with 3 cycles, index 3 lies ahead at 135 and
// gives 135 + 1080 = 1215. Index 2 lies at 90, not ahead, so a turn is added: 90 + 1440 = 1530.
// The integer division needs an item count that divides 360.
float RotationCalc::exe(float current, int cycles, int targetIdx, int itemCount) {
    int target = targetIdx * (360 / itemCount);
    int turns = static_cast<float>(target) > current ? cycles : cycles + 1;
    return static_cast<float>(target + 360 * turns);
}

void UiLotteryLamplight::init(const NodeRef& trans) {
    root = trans->find("Light");
    switchOff(root);
}

void UiLotteryLamplight::start() const {
    constexpr float StepSeconds = 0.2f;
    int count = root->childCount();
    Sequence chase = sequence(root);
    for (int i = 0; i < count; ++i) {
        chase.call([ring = root, i, count] {
            switchOff(ring);
            light(ring->child(i), Lamp::Leading);
            // The modulo wraps the second light round the ring: of 8 lamps, number 6 is paired
            // with (6 + 4) % 8 = 2.
            light(ring->child((i + count / 2) % count), Lamp::Opposite);
        });
        chase.wait(StepSeconds);
    }
    chase.loop();
}

void UiLotteryLamplight::stop() const {
    // The chase loops until it is killed, and killing it comes first so that no further step
    // relights a lamp.
    killTweens(root);
    switchOff(root);
}

Ref<UiLottery> UiLottery::create() { return Templates::instantiate("Common/Ui/Lottery")->add<UiLottery>(); }

void UiLottery::onAttach() {
    root = node();
    root->setActive(false);
    popup.Init(root);
    popup.setDestroyIfClose();
    // Leaves the mask's button without listeners, so a tap beside the wheel does not close it.
    popup.Mask.btn->onClick.clear();
    turntable = root->find("Turntable");
    lamplight.init(root);
    initItems();
    showCount();

    ButtonClickSoundSetter::add(root);
    // Both buttons behave alike and differ only in the tracked event, which is sent even if the
    // start is refused. The inner listener keeps the event pointer, so string literals must be
    // passed.
    auto startsSpin = [this](std::string_view button, const char* event) {
        root->find(button)->onClick([this, event] {
            onClick_Start();
            track(event);
        });
    };
    startsSpin("Center", "btnClick_Center");
    startsSpin("btnStart", "btnClick_Start");
}

void UiLottery::show() const {
    track("Show");
    popup.Show();
}

void UiLottery::initItems() const {
    NodeRef model = turntable->find("1");
    model->setActive(false);
    for (int idx = 0; idx < SegmentCount; ++idx) {
        const GameSim::Award& award = CfgLottery::ins().data.at(idx).award;
        NodeRef segment = GameSim::copyBeside(model);
        // Segments are laid out backwards, number 3 at -135 degrees, so turning the wheel by +135
        // brings it to the zero position. RotationCalc relies on this.
        segment->setAngle(-360.0f * static_cast<float>(idx) / SegmentCount);
        GameSim::setIcon(segment->get<Image>("Award/Icon"), GameSim::AwardIcon::get(award.awardType, award.str));
        segment->get<Text>("Award/txtCount")->setText(fmt::format("x {}", award.n));
        segment->find("Award")->onClick(
            [&award] { GameSim::Notice::describe(GameSim::AwardString::getDescription(award.awardType)); });
    }
}

void UiLottery::showCount() const {
    root->get<Text>("Count")->setText(Ox::StringTable::format("Ui#Lottery_Left", LotteryCountLimit::getCount()));
}

void UiLottery::onClick_Start() {
    if (isWorking) return;
    // The count stops a spin only if the general config enforces the limit.
    if (LotteryCountLimit::getCount() <= 0 && CfgGeneral::ins().lotteyLimit) {
        GameSim::Notice::dialog("Ui#Lottery_UsedUp");
        track("Cannot_Use");
        return;
    }
    Ad::ins().showVideo([self = Ref(this)] {
        // By the time the video ends the wheel may be gone, or already turning, so both are tested
        // again.
        if (self && !self->isWorking) self->spin();
    });
}

void UiLottery::spin() {
    constexpr int Turns = 3, MostDegreesOffCentre = 15;
    constexpr float SpinSeconds = 2;
    // The spin is spent and the prize drawn before the wheel moves; the animation only displays
    // the result.
    LotteryCountLimit::decrease();
    showCount();
    setWorking(true);
    int idx = drawSegment();
    Log::info("转盘索引：{}", idx);

    // After a spin the angle can be far beyond a full turn. It is brought back to one turn, 1215
    // becoming 135, because RotationCalc expects that range.
    float from = wrapAngle(turntable->rotation().z);
    // Stops the wheel a little off centre. Half a segment is 22.5 degrees, so up to 15 either way
    // still leaves the pointer on the drawn prize.
    auto offCentre = static_cast<float>(Random::global().range(-MostDegreesOffCentre, MostDegreesOffCentre));
    turntable->setAngle(from);
    rotateTo(turntable, RotationCalc::exe(from, Turns, idx, SegmentCount) + offCentre, SpinSeconds, Turn::Beyond360)
        .ease(Ease::OutQuart)
        .onComplete([this, idx] {
            setWorking(false);
            getAward(idx);
        });
    Sound::ins().lotteryRotate();
}

void UiLottery::setWorking(bool working) {
    isWorking = working;
    // The spin is spent, and the prize comes only when the wheel stops.
    popup.ButtonClose->node()->setActive(!working);
    if (working) {
        lamplight.start();
    } else {
        lamplight.stop();
    }
}

void UiLottery::getAward(int idx) const {
    const GameSim::Award& award = CfgLottery::ins().data.at(idx).award;
    GameSim::GetAward::exe(award.awardType, award.n);
    GameSim::UiGetAward::createAndShow({&award, 1});
    track(fmt::format("GetAward_{}", nameOf(award.awardType)));
    // Comes after the grant, so listeners that read the player's counters see the prize included.
    notify(onAward);
}

} // namespace Common
