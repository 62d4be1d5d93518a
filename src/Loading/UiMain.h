// The title screen that stands while the game starts: the version, the loading indicator, the consent and the start.
#pragma once

#include <string>

#include "Engine/Engine.h"
#include "Loading/UiAgree.h"

namespace Loading {

class UiMain {
public:
    /// The prefix of the version text.
    static constexpr const char* VersionLabel = "版本:";
    static constexpr const char* ConsentQuestion = "是否确认同意隐私政策";

    static UiMain& ins();

    /// Takes the scene's "Canvas" and shows only the loading indicator. A missing child throws, naming it.
    void init();
    void hideAll();
    void showOnlyLoading();
    /// Only the start button.
    void showStart();
    /// Nothing at all.
    void showLogin();
    /// The start button's click until the consent takes it over.
    void onClick_Start();
    /// The consent toggle, off, with the start button: what a player sees who has not agreed yet.
    void askForConsent();
    /// Why the game cannot start; nothing else stays.
    void showFailure(const std::string& what);

    Engine::NodeRef root;
    Engine::NodeRef loadingFlag;
    Engine::Ref<Engine::Button> btnStart;
    Engine::Ref<Engine::Text> txtDebug;
    Engine::Ref<Engine::Toggle> privacyPolicyAgree;
    UiAgree agree;

private:
    UiMain() = default;
    void onStart();
};

} // namespace Loading
