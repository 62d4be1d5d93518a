// The record of a long autoplay: how long it played, and how long it went without buying or finishing anything.
#pragma once

#include <string>

#include "play/bots/Notes.h"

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

/// The figures so far, in seconds of play, for the next sitting to go on from.
Notes::Page notes();
/// Goes on from the figures of earlier sittings, while `autoplay` is not running.
void recall(const Notes::Page& notes);

/// One JSON line of the figures so far.
std::string summary();

} // namespace Play::Journal
