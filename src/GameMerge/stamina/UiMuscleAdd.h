// The offer of merge stamina: twenty points for a watched video, twenty times a day and two minutes apart.
#pragma once

#include "Common/time/DailyCount.h"
#include "Engine/Engine.h"
#include "Ox/ui/UiPopup.h"

namespace GameMerge {

/// The popup's child "Item": the advert button and the day's quota.
class UiMuscleAddItem {
public:
    static constexpr int Reward = 20;
    static constexpr int UsesPerDay = 20;
    /// Seconds between two videos.
    static constexpr int Pause = 120;
    static constexpr const char* CountKey = "GameMerge_MuscleAddDailyCount";

    UiMuscleAddItem();
    void init(const Engine::NodeRef& node);
    void refreshLimit() const;
    void onClick_Item();
    /// Pays the reward at once and flies it to the counter, where it is shown as it lands.
    static void iconFly();

    Common::DailyCount dailyCount;
    Engine::NodeRef root;
    Engine::Ref<Engine::Text> limit;
    Engine::Ref<Engine::Button> btn;
    /// The popup's root, which the once-a-second refresh is tied to.
    Engine::NodeRef popupRoot;
};

class UiMuscleAdd : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "GameMerge/Ui/MuscleAdd";

    /// Made under `parent` and shown.
    static Engine::Ref<UiMuscleAdd> create(const Engine::NodeRef& parent);
    void init(Engine::NodeRef node);

    Engine::NodeRef root;
    Ox::UiPopup popup;
    UiMuscleAddItem muscleAddItem;
};

} // namespace GameMerge
