/*
 * Runs a prize wheel from click to payout. A click checks the day's count and starts a video; its
 * callback calls `start`, which takes a spin, draws a prize by weight and turns the wheel to it.
 * The prize goes to `onAward` only when the wheel has come to rest. `isWorking` spans the turn and
 * blocks both another start and the close button. The drawn index picks the configuration row, the
 * segment and the angle, so these must keep the same order.
 */
#include "Common/ui/UiLottery.h"

#include <cmath>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/audio/Sound.h"
#include "Common/config/CfgGeneral.h"
#include "Common/config/Tables.h"
#include "Common/scene/SceneLayers.h"
#include "Common/services/Ad.h"
#include "Common/services/Tracking.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/ImageSet.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Templates.h"
#include "Ox/data/DataPersist.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"

namespace Common {

using namespace Engine;

namespace {

constexpr float FullTurn = 360;
// 360 / 8 = 45 degrees, so an offset of -15 to 14 stays within the half segment of 22.5 on either
// side.
constexpr float SegmentDegrees = FullTurn / UiLottery::ItemCount;
/// The prize lands a little off the segment's centre, as a real wheel would.
constexpr int OffsetMin = -15, OffsetMax = 14;
constexpr float LampStepSeconds = 0.2f;
constexpr int LampOff = 0, LampLead = 1, LampOpposite = 2;

void track(std::string_view label) { Tracking::ins().ev("Sim_Ui", "UiLottery", label); }

std::string today() { return DateTime::now().toDayString(); }

/// Angles within one turn, as the next spin counts from them.
float wrapped(float degrees) {
    // `fmod` keeps the sign: -30 stays -30 and becomes 330 below, while 1130 becomes 50.
    const float angle = std::fmod(degrees, FullTurn);
    return angle < 0 ? angle + FullTurn : angle;
}

} // namespace

bool LotteryCountLimit::isToday() {
    const std::string last = Ox::DataPersist::getString(LastDateKey);
    return last.empty() || last == today();
}

// Reading may write: on a new day `max` replaces the old count, but the date is left for
// `decrease` to set.
int LotteryCountLimit::getCount() {
    if (isToday()) return Ox::DataPersist::getInt(CountKey, max);
    Ox::DataPersist::setInt(CountKey, max);
    return max;
}

// The count has to be read before the date is written, or yesterday's rest would pass for today's:
// with 3 left yesterday, the first spin today stores 19.
int LotteryCountLimit::decrease() {
    // A count left over from another day is not today's.
    const int left = getCount() - 1;
    Ox::DataPersist::setInt(CountKey, left);
    Ox::DataPersist::setString(LastDateKey, today());
    Ox::DataPersist::save();
    return left;
}

// From 90 degrees to segment 1 of 8: the target 45 is not ahead, so it becomes 405, and three
// cycles make 1485, which is 45 again without the whole turns. A target equal to `current` also
// gets the extra turn.
float RotationCalc::exe(float current, int cycles, int targetIdx, int itemCount) {
    // Whole degrees a segment, which is exact for the wheel's eight.
    const int segmentDegrees = static_cast<int>(FullTurn) / itemCount;
    const auto target = static_cast<float>(targetIdx * segmentDegrees);
    const float base = target > current ? target : target + FullTurn;
    return base + FullTurn * static_cast<float>(cycles);
}

void UiLotteryLamplight::UiLotteryLightItem::init(const NodeRef& node) {
    root = node;
    off = root->get<Image>("1");
    on1 = root->get<Image>("2");
    on2 = root->get<Image>("3");
}

void UiLotteryLamplight::UiLotteryLightItem::show(int n) const {
    if (n < LampOff || n > LampOpposite) return;
    off->node()->setActive(n == LampOff);
    on1->node()->setActive(n == LampLead);
    on2->node()->setActive(n == LampOpposite);
}

void UiLotteryLamplight::init(const NodeRef& trans) {
    root = trans->search("Light");
    for (const NodeRef& child : root->children()) {
        items.emplace_back().init(child);
        items.back().show(LampOff);
    }
}

// Steps the two lit lamps round and puts out the one behind each. The steps hold this object's
// address and index `items`, so neither may change before `stop`.
void UiLotteryLamplight::start() const {
    const int n = static_cast<int>(items.size());
    const int half = n / 2;
    Sequence chase = sequence(root);
    for (int i = 0; i < n; ++i) {
        chase = chase
                    .call([this, i, n, half] {
                        // With 8 lamps, i = 0 lights 0 and 4 and puts out 7 and 3; i = 5 gives j =
                        // 1. Adding n before the remainder turns index -1 into the last lamp.
                        const int j = i < half ? i + half : i - half;
                        const auto lamp = [&](int k) -> const UiLotteryLightItem& { return items[(k + n) % n]; };
                        lamp(i - 1).show(LampOff);
                        lamp(i).show(LampLead);
                        lamp(j).show(LampOpposite);
                        lamp(j - 1).show(LampOff);
                    })
                    .wait(LampStepSeconds);
    }
    chase.loop();
}

void UiLotteryLamplight::stop() const {
    killTweens(root);
    for (const UiLotteryLightItem& item : items) item.show(LampOff);
}

void UiLotteryItem::init(NodeRef trans) {
    root = std::move(trans);
    awardIcon = root->get<Image>("Award/Icon");
    if (const Ref<Button> button = root->find("Award")->firstBelow<Button>())
        button->onClick.add([this] { onClick(); });
}

void UiLotteryItem::refresh() const {
    const Ref<Image> source = UiLottery::awardIcon ? UiLottery::awardIcon(award.awardType) : Ref<Image>();
    // Without a picture the count is not written either, so the template's own look remains.
    if (!source) return;
    ImageSet::set(awardIcon, source);
    root->get<Text>("Award/txtCount")->setText("x " + std::to_string(award.n));
}

void UiLotteryItem::onClick() const {
    const std::string description = UiLottery::awardDescription ? UiLottery::awardDescription(award.awardType) : "";
    if (description.empty()) return;
    const Ref<UIDescription> popup = UIDescription::create();
    popup->root->setParent(SceneLayers::popupLayer(), Keep::Local);
    popup->text->setText(description);
}

Ref<UiLottery> UiLottery::create() {
    const NodeRef node = Templates::instantiate(TemplatePath);
    Ref<UiLottery> panel = node->add<UiLottery>();
    panel->init(node);
    return panel;
}

void UiLottery::init(NodeRef node) {
    root = std::move(node);
    root->setActive(false);
    ButtonClickSoundSetter::add(root);
    popup.Init(root).setDestroyIfClose();
    // With its handlers cleared, a tap on the mask cannot get round the `isWorking` check of the
    // close button.
    if (popup.Mask.btn) popup.Mask.btn->onClick.clear();
    // The wheel stays until it has come to rest.
    if (popup.ButtonClose) {
        popup.ButtonClose->onClick.clear();
        popup.ButtonClose->onClick.add([this] {
            if (!isWorking) popup.Close();
        });
    }
    turntable = root->search("Turntable");
    indicator = root->search("Indicator");
    Ox::firstButton(root->search("Center"))->onClick.add([this] {
        onClick_Start();
        track("btnClick_Center");
    });
    Ox::firstButton(root->find("btnStart"))->onClick.add([this] {
        onClick_Start();
        track("btnClick_Start");
    });
    lamplight.init(root);
    initItems();
    initProbability();
    count = root->search("Count")->get<Text>();
    refreshCount();
}

void UiLottery::refreshCount() const {
    count->setText(Ox::StringTable::get("Lottery#Count", {{"0", LotteryCountLimit::getCount()}}));
}

void UiLottery::show() {
    track("Show");
    popup.Show();
}

void UiLottery::onClick_Start() {
    if (isWorking) return;
    if (LotteryCountLimit::getCount() <= 0 && CfgGeneral::ins().lotteyLimit) {
        const Ref<UiDialog> dialog = UiDialog::createAndShow();
        dialog->text->setText(Ox::StringTable::get("Lottery#UsedUp"));
        track("Cannot_Use");
        return;
    }
    // The panel may be gone when the video ends; the check then skips the spin, and none is taken
    // from the count.
    Ad::ins().showVideo([panel = Ref<UiLottery>(this)] {
        if (panel) panel->start();
    });
}

void UiLottery::start() {
    LotteryCountLimit::decrease();
    refreshCount();
    isWorking = true;
    // A row's id comes back as text and serves as the index, so the ids must be the numbers 0 to
    // 7; an empty draw gives the first prize.
    itemIdx = std::stoi(wpe.extract().value_or("0"));
    playRotate(itemIdx);
    Log::info("转盘索引：{}", itemIdx);
    lamplight.start();
    Sound::ins().lotteryRotate();
}

void UiLottery::playRotate(int idx) {
    killTweens(turntable);
    // The offset changes only where in the segment the wheel stops, not the prize, which is
    // already drawn: from 0 to segment 1 it turns to 1125 degrees, give or take the offset.
    const float target = RotationCalc::exe(wrapped(turntable->rotation().z), Cycles, idx, ItemCount) +
                         static_cast<float>(Random::global().range(OffsetMin, OffsetMax + 1));
    rotateTo(turntable, target, SpinSeconds, Turn::Beyond360)
        .ease(Ease::OutQuart)
        .onUpdate([this] { keepPrizesUpright(); })
        .onComplete([this] { onComplete_PlayRotate(); });
}

void UiLottery::onComplete_PlayRotate() {
    isWorking = false;
    turntable->setAngle(wrapped(turntable->rotation().z));
    keepPrizesUpright();
    lamplight.stop();
    getAward(itemIdx);
    Ox::DataPersist::setString(LotteryCountLimit::LastDateKey, today());
    Ox::DataPersist::save();
}

void UiLottery::getAward(int idx) const {
    const GameSim::Award& award = CfgLottery::ins().data.at(static_cast<size_t>(idx)).award;
    if (onAward) onAward(award);
    track("GetAward_" + std::string(GameSim::nameOf(award.awardType)));
}

// Segment "1" is only a pattern: it stays hidden while its copies make up the wheel. The
// configuration needs at least eight rows, or `at` throws.
void UiLottery::initItems() {
    const NodeRef segment = turntable->find("1");
    segment->setActive(false);
    // Sized once before binding, because growing the vector later would move items whose click
    // handlers hold their address.
    items.resize(ItemCount);
    for (int i = 0; i < ItemCount; ++i) {
        const NodeRef copy = segment->copy(turntable);
        copy->setActive(true);
        // Copy 2 lies at -90 degrees, so a face turned by 90 brings it to 0, which is what
        // `RotationCalc` aims for.
        copy->setAngle(-SegmentDegrees * static_cast<float>(i));
        items[static_cast<size_t>(i)].award = CfgLottery::ins().data.at(static_cast<size_t>(i)).award;
        items[static_cast<size_t>(i)].init(copy);
        items[static_cast<size_t>(i)].refresh();
    }
    keepPrizesUpright();
}

void UiLottery::keepPrizesUpright() const {
    // The segments turn with the face, but a prize is read where it stands, so its picture and count stay level: the
    // ones at the bottom would otherwise stand on their heads.
    const float face = turntable->rotation().z;
    for (const UiLotteryItem& item : items) {
        // The three angles must add up to 0: a face at 90 and a segment at -45 give the prize -45.
        if (const NodeRef prize = item.root->find("Award")) prize->setAngle(-(face + item.root->rotation().z));
    }
}

void UiLottery::initProbability() {
    for (const CfgLottery::Item& row : CfgLottery::ins().data) wpe.add(row.id, row.probability);
}

} // namespace Common
