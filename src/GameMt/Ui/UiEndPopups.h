// The popups that end or extend a level that is not won: the offer of five more moves for coins or a video, the
// loss with its exit and restart, and the quit opened from the settings. Each lives in the HUD's popup layer and is
// destroyed when it closes.
#pragma once

#include "Common/ui/UiMoney.h"
#include "Engine/scene/Component.h"
#include "Engine/ui/Button.h"
#include "Ox/ui/UiPopup.h"

namespace GameMt {
class UiEnterLevel;
}

namespace GameMt::Ui {

/// The pre-level popup for the running level, over it. A start that it accepts releases the level at once, while the
/// curtain closes; a start refused, for lack of stamina or of a level file, leaves the level as it is behind the
/// refusal.
namespace LevelRestart {
Engine::Ref<UiEnterLevel> open();
}

/// Five more moves, for 900 coins or, once a level, for a video.
class UiAddSteps : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Game/Ui/AddSteps";
    static constexpr int Price = 900;
    static constexpr int Moves = 5;

    static Engine::Ref<UiAddSteps> createAndShow();

    void init(const Engine::NodeRef& node);
    /// Shows or closes the offer.
    void show(bool v);
    void onClick_OK();
    void onClick_Ad();

    Engine::NodeRef root;
    Common::UiMoney money;
    Ox::UiPopup popup;
    Engine::Ref<Engine::Button> btnClose;
};

class UiLose : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Game/Ui/Lose";

    static Engine::Ref<UiLose> createAndShow();

    void init(const Engine::NodeRef& node);
    void show();
    /// Back to the offer.
    void onClick_Close();
    /// To the calling scene, for one stamina.
    void onClick_Exit();
    void onClick_Restart();

    Engine::NodeRef root;
    Engine::Ref<Engine::Button> btnClose;
    Ox::UiPopup popup;
};

class UiQuit : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Game/Ui/Quit";

    static Engine::Ref<UiQuit> createAndShow();

    void init(const Engine::NodeRef& node);
    void show();
    /// To the calling scene, for one stamina.
    void onClick_Quit();
    void onClick_Restart();

    Engine::NodeRef root;
    Ox::UiPopup popup;
};

/// Leaving a level that is not won costs one stamina, never below none, saved before the next scene starts.
namespace LeaveCost {
void pay();
} // namespace LeaveCost

} // namespace GameMt::Ui
