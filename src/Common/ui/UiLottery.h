// The lucky wheel: eight prizes drawn by weight, one spin for each watched video, up to a number a day.
#pragma once

#include <functional>
#include <vector>

#include "Common/account/Award.h"
#include "Engine/Engine.h"
#include "Ox/ui/UiPopup.h"
#include "Ox/util/WeightRandom.h"

namespace Common {

/// Spins left today, kept among the stored settings with the day of the last spin.
namespace LotteryCountLimit {
constexpr int max = 20;
constexpr const char* CountKey = "Lottery_Count";
constexpr const char* LastDateKey = "Lottery_LastDate";

/// A new day starts from `max` again.
int getCount();
/// Takes one spin from today's count and saves it. Returns what is left.
int decrease();
/// No spin recorded yet counts as today.
bool isToday();
} // namespace LotteryCountLimit

namespace RotationCalc {
/// The angle in degrees at which segment `targetIdx` of `itemCount` comes under the pointer after `cycles` full
/// turns, always ahead of `current`.
float exe(float current, int cycles, int targetIdx, int itemCount);
} // namespace RotationCalc

/// The ring of lamps, two opposite ones chasing round while the wheel turns.
class UiLotteryLamplight {
public:
    class UiLotteryLightItem {
    public:
        void init(const Engine::NodeRef& node);
        /// 0 off, 1 and 2 the two lit looks; any other value changes nothing.
        void show(int n) const;

        Engine::NodeRef root;
        Engine::Ref<Engine::Image> off, on1, on2;
    };

    void init(const Engine::NodeRef& trans);
    void start() const;
    void stop() const;

    Engine::NodeRef root;
    std::vector<UiLotteryLightItem> items;
};

class UiLotteryItem {
public:
    void init(Engine::NodeRef trans);
    void refresh() const;
    void onClick() const;

    GameSim::Award award;
    Engine::NodeRef root;
    Engine::Ref<Engine::Image> awardIcon;
};

/// Owned by its node, which closing destroys.
class UiLottery : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Common/Ui/Lottery";
    static constexpr int ItemCount = 8;
    static constexpr int Cycles = 3;
    static constexpr float SpinSeconds = 2;

    /// Set by the mode that grants rewards: it grants the prize and shows it.
    static inline std::function<void(const GameSim::Award&)> onAward;
    /// Set by the mode whose prizes have pictures: the picture of a prize kind, or none.
    static inline std::function<Engine::Ref<Engine::Image>(GameSim::AwardType)> awardIcon;
    /// Set by the mode that explains prizes: what the kind is, or the empty text.
    static inline std::function<std::string(GameSim::AwardType)> awardDescription;

    /// Bound, not parented and not shown.
    static Engine::Ref<UiLottery> create();
    void init(Engine::NodeRef node);
    void show();
    void onClick_Start();
    void start() override;
    void playRotate(int idx);
    void onComplete_PlayRotate();
    void getAward(int idx) const;
    void initItems();
    void initProbability();

    Engine::NodeRef root, turntable, indicator;
    int itemIdx = 4;
    Ox::WeightRandom wpe;
    Ox::UiPopup popup;
    UiLotteryLamplight lamplight;
    bool isWorking = false;
    Engine::Ref<Engine::Text> count;
    std::vector<UiLotteryItem> items;

private:
    void refreshCount() const;
    /// Turns each prize against its segment and the face, so that it reads upright wherever the wheel stands.
    void keepPrizesUpright() const;
};

} // namespace Common
