// The restaurant's sound effects. They follow the sound switch of the settings.
#pragma once

namespace GameSim::Sound {

void place();
void clickClientCall();
void clickFoodTake();
void foodReady();
void customerPay();
void roleUpgrade();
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

} // namespace GameSim::Sound
