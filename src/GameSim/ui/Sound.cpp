#include "GameSim/ui/Sound.h"

#include <string>

#include "Common/audio/Sound.h"
#include "GameSim/world/scene/Prefab.h"

namespace GameSim::Sound {
namespace {

// Relative to the levelled clips: the developed dish and the award are bright, the litter tap is soft.
constexpr float FoodGetVolume = 0.4f;
constexpr float AwardVolume = 0.5f;
constexpr float RubbishVolume = 2.5f;

void play(const std::string& clip, float volume = 1) {
    Ox::Audio2::Sound& sound = player();
    sound.Enabled = Common::Sound::ins().sound.Enabled;
    Ox::Audio2::SourceRef source = sound.Play("Game2/Audio/Sound/" + clip);
    if (source && volume != 1) source->volume = volume;
}

} // namespace

Ox::Audio2::Sound& player() {
    static Ox::Audio2::Sound sound;
    return sound;
}

void init() {
    player().Request = [](const std::string& key) { return ResMgr::getAudioClip(key); };
}

void place() { play("放置物品"); }
void clickClientCall() { play("就餐流程_点击顾客点餐"); }
void clickFoodTake() { play("就餐流程_点击送餐"); }
void foodReady() { play("就餐流程_食物做好"); }
void customerPay() { play("就餐流程_客户付款"); }
void roleUpgrade() { play("人物升级"); }
// A newcomer is welcomed with the fanfare of a promotion: joining is the first grade.
void staffArrive() { roleUpgrade(); }
void foodGet() { play("研发出新菜", FoodGetVolume); }
void foodUpgrade() { play("食物升级"); }
void clickGameWorld() { play("点击游戏世界"); }
void convinceRole() { play("点击说服"); }
void obstacleRemove() { play("RemoveTrash"); }
void clickWorker() { play("点击工作人员"); }
void autoincomeGet() { customerPay(); }
void clickRubbish() { play("点击垃圾", RubbishVolume); }
void getAward() { play("获得奖励", AwardVolume); }
void customerUnlock() { play("customer_unlock"); }
void buildFail() { play("Invalid"); }
void addPower() { getAward(); }
void storeGradeUp() { play("store_grade_up"); }

} // namespace GameSim::Sound
