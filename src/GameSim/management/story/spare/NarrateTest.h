// A story told in code rather than from the table, kept to try the story tools on: the owner and a guest chat.
#pragma once

#include "Engine/Engine.h"

namespace GameSim::NarrateTest {

/// The guest who joins the owner.
inline constexpr const char* GuestId = "Female_002";

/// Runs `onComplete2` when the chat is over, or at once when the bars' skip button is pressed.
void test1(Engine::Action onComplete2);

} // namespace GameSim::NarrateTest
