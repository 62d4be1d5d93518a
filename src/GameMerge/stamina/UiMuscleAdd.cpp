#include "GameMerge/stamina/UiMuscleAdd.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/effects/MoneyFly.h"
#include "Common/services/Ad.h"
#include "Common/services/Tracking.h"
#include "Engine/core/Random.h"
#include "GameMerge/save/Player.h"
#include "GameMerge/save/PlayerPersist.h"
#include "GameMerge/ui/Panels.h"
#include "GameMerge/ui/Sound.h"
#include "GameMerge/ui/UiMain.h"
#include "Ox/data/DataPersist.h"
#include "Ox/ui/FirstButton.h"

namespace GameMerge {
namespace {

constexpr float TickSeconds = 1;
/// Units a second.
constexpr float FlySpeed = 700;
/// The flights start anywhere in this box around the UI root's centre: x in [-400, 400), y in [-500, 500).
constexpr int FlySpreadX = 400;
constexpr int FlySpreadY = 500;

void track(std::string_view label) { Common::Tracking::ins().ev("Merge_Ui", "UiMuscleAdd", label); }

Common::DailyCount storedCount() {
    Common::DailyCount count;
    count.countMax = UiMuscleAddItem::UsesPerDay;
    count.cd = UiMuscleAddItem::Pause;
    const std::string stored = Ox::DataPersist::getString(UiMuscleAddItem::CountKey);
    if (!stored.empty()) count.unserialize(stored);
    count.updateData();
    return count;
}

} // namespace

UiMuscleAddItem::UiMuscleAddItem() : dailyCount(storedCount()) {}

void UiMuscleAddItem::init(const Engine::NodeRef& node) {
    popupRoot = node;
    root = node->find("Item");
    btn = Ox::firstButton(root->find("btn"));
    limit = root->get<Engine::Text>("Limit");
    limit->setText("");
    btn->onClick.add([this] { onClick_Item(); });
    dailyCount = storedCount();
    refreshLimit();
    Engine::every(popupRoot, TickSeconds, [this] { refreshLimit(); });
}

void UiMuscleAddItem::refreshLimit() const {
    btn->interactable = dailyCount.canSub();
    if (const std::optional<std::string> wait = dailyCount.getCdCountdownString())
        limit->setText(*wait);
    else
        limit->setText(fmt::format("{}/{}", dailyCount.countCurrent, dailyCount.countMax));
}

void UiMuscleAddItem::onClick_Item() {
    track("ItemMuscleAddClick");
    Common::Ad::ins().showVideo([panel = Engine::NodeRef(popupRoot)] {
        if (panel) {
            Engine::killTweens(panel);
            panel->destroy();
        }
        // The quota is the stored one: the popup may be gone by the time the video ends.
        Common::DailyCount count = storedCount();
        if (!count.subCount()) return;
        Ox::DataPersist::setString(CountKey, count.serialize());
        Ox::DataPersist::save();
        iconFly();
    });
}

void UiMuscleAddItem::iconFly() {
    // Paid before the flights, so that leaving the board while they fly loses nothing.
    Player::ins().muscle.current += Reward;
    PlayerPersist::save();
    // A video that ends after the board was left has nothing to fly to.
    if (!UiMain::isUp()) return;
    Sound::energyGot();
    UiMuscle& counter = UiMain::ins().muscle;
    counter.expect(Reward);
    Engine::Random& chance = Engine::Random::global();
    for (int i = 0; i < Reward; ++i) {
        const Engine::Vec2 start(static_cast<float>(chance.range(-FlySpreadX, FlySpreadX)),
                                 static_cast<float>(chance.range(-FlySpreadY, FlySpreadY)));
        Common::MoneyFly::exe(counter.icon->node(), UiMain::ins().root, start, counter.icon->node(), FlySpeed,
                              [] { UiMain::ins().muscle.land(); });
    }
}

Engine::Ref<UiMuscleAdd> UiMuscleAdd::create(const Engine::NodeRef& parent) { return createPanel<UiMuscleAdd>(parent); }

void UiMuscleAdd::init(Engine::NodeRef node) {
    root = std::move(node);
    popup.Init(root).setDestroyIfClose();
    popup.Show();
    track("Show");
    Common::ButtonClickSoundSetter::add(root);
    muscleAddItem.init(root);
}

} // namespace GameMerge
