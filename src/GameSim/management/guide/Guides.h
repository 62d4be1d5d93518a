// The restaurant's tutorials: each tells a story and then leads the player's taps through the feature it teaches.
// What has been taught is kept in the restaurant's save; the menu, staff, handbook and attraction tutorials keep
// nothing and run whenever they are started.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Engine.h"

namespace GameSim {

/// The first visit: the boss tells the story of the place, and the player builds the first table and roaster.
namespace GuideFirst {
/// Its mark in the save.
inline constexpr const char* Id = "First";
/// What the restaurant start runs once this tutorial is over, or at once when it was over before.
inline Engine::Action onComplete;

void exe();
void complete();
void part2();
void buildTable001(Engine::Action onComplete);
void buildKitchen001(Engine::Action onComplete);
/// The first dish learned, for a tutorial that teaches the menu first.
void food001(Engine::Action onComplete);
} // namespace GuideFirst

/// The way into the match-three levels.
namespace GuideMt {
inline constexpr const char* Id = "Mt";
void exe();
void onClick();
/// Only for a player it has not been shown to.
void exeCheck();
void uiGuide();
} // namespace GuideMt

/// The way into the kitchen's merge board.
namespace GuideMerge {
inline constexpr const char* Id = "Merge";
void exe();
void onClick();
void exeCheck();
void uiGuide();
} // namespace GuideMerge

namespace GuideMenu {
void exe();
void uiGuide();
} // namespace GuideMenu

namespace GuideEmployee {
void exe();
void uiGuide();
} // namespace GuideEmployee

namespace GuideHandbookCustomer {
void exe();
void uiGuide();
} // namespace GuideHandbookCustomer

/// The lucky wheel, once the task that opens it has been passed. Its mark is saved before anything is shown.
namespace GuideLottery {
inline constexpr const char* Id = "Lottery";
/// True when it started.
bool exe();
void uiGuide();
} // namespace GuideLottery

namespace GuideCustomerAttract {
void exe();
} // namespace GuideCustomerAttract

namespace GuidePatch {
void exe();
} // namespace GuidePatch

/// The tutorial that a main task's reward starts, by the task's Guide column; another id starts nothing.
namespace GuideStart {
void exe(const std::string& guideId);
/// Whether the id names a tutorial.
bool has(std::string_view guideId);
} // namespace GuideStart

} // namespace GameSim
