// The record of a long autoplay: how long it played, and how long it went without buying or finishing anything.
#pragma once

#include <string>

namespace Play::Journal {

/// Play is counted on the game's own clock while `autoplay` runs, between these two.
void startPlaying();
void stopPlaying();
/// Something bought, learned, hired or upgraded, or a task received.
void purchase();
void taskReceived(int mainTask);
/// A goal of the merge board met, which pays its own currency.
void goalCompleted();
void storeGrade(int grade);
void levelEntered();
void mergeVisited();

/// One JSON line of the figures so far.
std::string summary();

} // namespace Play::Journal
