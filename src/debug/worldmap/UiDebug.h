// The world map's developer overlay: a toggle and a panel that enter any level or test level, change the account's
// coins, progress, stars, stamina and booster windows, play conversations, call the advert service and test the
// camera's path. It exists only while the debug switch is on, and it alone turns the switch off.
#pragma once

#include <optional>
#include <string>

#include "debug/worldmap/WorldMapMove.h"

#include "Common/account/Account.h"

#include "Engine/scene/Component.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"

namespace Home {

class UiDebugPanel {
public:
    /// What "btnMoneyAdd" and "btnMoneySub" change the coins by.
    static constexpr int MoneyStep = 1000;
    /// Stars given to every passed level by "btn1" of "Star".
    static constexpr int AllStars = 3;
    /// The length of the stamina window that "btnUnlimitedMuscle" opens, in seconds.
    static constexpr int UnlimitedMuscleSeconds = 30;
    /// In front of a typed test level's name: test levels stand beside the level folder.
    static constexpr const char* TestLevelPrefix = "../level_test/";

    void init(const Engine::NodeRef& node);

    /// A level id built from what was typed; none when the text would reach outside the level folders.
    static std::optional<std::string> levelId(const std::string& typed, const std::string& prefix = {});
    /// Every level passed, by the account's numbering, gets `stars(level)` stars; then the account is saved.
    template <class Stars>
    void giveStars(Stars stars);

    /// "Debug", hidden until the toggle shows it.
    Engine::NodeRef root;

private:
    void level();
    void account();
    void star();
    void login();
    void account2();
    void dialogue();
    void temp();
    void ad();

    WorldMapMove worldMapMove;
    /// Taken when the panel is built.
    Common::Account* starAccount = nullptr;
};

/// On the overlay's root, so that it goes with the scene.
class UiDebug : public Engine::Component {
public:
    static constexpr const char* Template = "Ui/HomeDebug";

    /// For the map's interface root: the overlay, when the debug switch is on.
    static void checkCreate();
    /// The last overlay made; its root is gone once its scene is.
    static inline Engine::Ref<UiDebug> ins;

    void init(const Engine::NodeRef& node);

    Engine::NodeRef root;
    UiDebugPanel panel;
};

} // namespace Home
