// The title screen that stands while the game starts: the version, the loading indicator, the consent and the start.
#pragma once

#include <string>

#include "Engine/Engine.h"
#include "Loading/UiAgree.h"

namespace Loading {

class UiMain {
public:
    static constexpr const char* VersionKey = "Loading#Version";
    static constexpr const char* LoadingKey = "Loading#Loading";
    static constexpr const char* ConsentKey = "Loading#Consent";
    static constexpr const char* FailureKey = "Loading#CannotStart";

    static UiMain& ins();

    /// Takes the scene's "Canvas" and shows only the loading indicator. A missing child throws, naming it.
    void init();
    /// The version and the loading indicator's word, in the player's language: the string tables are only there
    /// once the shared initialisation has run.
    void showTexts();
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
