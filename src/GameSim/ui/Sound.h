// The restaurant's sound effects: one call for each moment that the world, the kitchen or the interface marks.
#pragma once

#include "Ox/audio/Audio2.h"

namespace GameSim::Sound {

/// Plays the restaurant's clips. It follows the sound switch of the settings, as every mode's effects do.
Ox::Audio2::Sound& player();
/// Loads the player's clips through the restaurant's resources.
void init();

void place();
void clickClientCall();
void clickFoodTake();
void foodReady();
void customerPay();
void roleUpgrade();
/// Someone new has joined the staff, hired or won by a task.
void staffArrive();
void foodGet();
void foodUpgrade();
void clickGameWorld();
void convinceRole();
void obstacleRemove();
void clickWorker();
void autoincomeGet();
void clickRubbish();
void getAward();
void customerUnlock();
void buildFail();
void addPower();
/// The bistro has just earned a higher grade.
void storeGradeUp();

} // namespace GameSim::Sound
