#include "GameSim/ui/Sound.h"

#include <string>

#include "Common/audio/Sound.h"

namespace GameSim::Sound {
namespace {

void play(const std::string& clip, float volume = 1) { Common::Sound::ins().play("Game2/Audio/Sound/" + clip, volume); }

} // namespace

void place() { play("放置物品"); }
void clickClientCall() { play("就餐流程_点击顾客点餐"); }
void clickFoodTake() { play("就餐流程_点击送餐"); }
void foodReady() { play("就餐流程_食物做好"); }
void customerPay() { play("就餐流程_客户付款"); }
void roleUpgrade() { play("人物升级"); }
void foodGet() { play("研发出新菜", 0.4f); }
void foodUpgrade() { play("食物升级"); }
void clickGameWorld() { play("点击游戏世界"); }
void convinceRole() { play("点击说服"); }
void obstacleRemove() { play("RemoveTrash"); }
void clickWorker() { play("点击工作人员"); }
void autoincomeGet() { customerPay(); }
void clickRubbish() { play("点击垃圾", 2.5f); }
void getAward() { play("获得奖励", 0.5f); }
void customerUnlock() { play("customer_unlock"); }
void buildFail() { play("Invalid"); }
void addPower() { getAward(); }

} // namespace GameSim::Sound
