// The lucky wheel: one spin for each video, up to a daily limit. The restaurant and the world map both open it.
#pragma once

#include "Engine/Engine.h"
#include "Ox/ui/UiPopup.h"

namespace Common {
using namespace Engine;

namespace LotteryCountLimit {
/// Spins a day.
constexpr int max = 20;

/// The spins left today.
int getCount();
/// Returns what is left.
int decrease();
} // namespace LotteryCountLimit

namespace RotationCalc {
/// The angle, at least `cycles` turns on from `current` (0 to 360), at which the segment stands under the pointer.
float exe(float current, int cycles, int targetIdx, int itemCount);
} // namespace RotationCalc

/// The ring of lamps, round which two opposite lights chase while the wheel turns.
class UiLotteryLamplight {
public:
    void init(const NodeRef& trans);
    void start() const;
    void stop() const;

private:
    NodeRef root;
};

class UiLottery : public Component {
public:
    /// Without a parent, and not shown.
    static Ref<UiLottery> create();
    void onAttach() override;
    void show() const;

    NodeRef root;
    /// After a prize is granted, for the counters of the scene that opened the wheel.
    Action onAward;

private:
    void initItems() const;
    void showCount() const;
    void onClick_Start();
    void spin();
    void setWorking(bool working);
    void getAward(int idx) const;

    Ox::UiPopup popup;
    NodeRef turntable;
    UiLotteryLamplight lamplight;
    bool isWorking = false;
};

} // namespace Common
