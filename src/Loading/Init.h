// The start of the process: the title screen, the resources, the anti-addiction check, the shared initialisation
// and the player's consent, in this order, before the game's first real scene.
#pragma once

#include "Engine/scene/Component.h"

namespace Loading {

namespace Init {

/// Among the stored settings: 1 once the player agreed to the privacy policy, 0 when they took it back.
inline constexpr const char* PrivacyPolicyAgreeKey = "PrivacyPolicyAgree";
/// Where the game goes once it has started.
inline constexpr const char* FirstScene = "GameSim";

/// Whether this process came through the title screen.
inline bool isInit = false;

/// The whole start-up. It throws what made it fail, and then goes no further.
void exe();
void onComplete_InitRes();
/// The shared initialisation, then the restaurant for a player who agreed, or the question for one who did not.
void privacyPolicy();
/// Loads the restaurant; the title screen stands until it does.
void enterGame();
/// A start straight into the restaurant: the shared initialisation and the first-start mark, without the title
/// screen, the resources or the consent.
void direct();

} // namespace Init

/// Installs the shipped resources when their version differs from the installed one.
namespace InitRes {
inline Engine::Action onComplete;
void exe();
void unzipRes();
} // namespace InitRes

} // namespace Loading

/// The title screen's start.
class EntryLoading : public Engine::Copyable<EntryLoading> {
public:
    void onAttach() override { runEveryFrame(); }
    void start() override;
};
