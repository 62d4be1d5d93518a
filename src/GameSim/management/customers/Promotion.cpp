#include "GameSim/management/customers/Promotion.h"

#include "Common/services/Ad.h"
#include "Common/ui/Dialogs.h"
#include "GameSim/management/articles/Recovery.h"
#include "GameSim/management/customers/CustomerFlow.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/RoleBubbles.h"
#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/presentation/RoleAnim.h"
#include "GameSim/world/presentation/RoleSpeak.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/scene/View.h"
#include "Ox/text/StringTable.h"

namespace GameSim::Promotion {
namespace {

constexpr Vec2 Entrance{-670, -105};
constexpr Vec2 PromoterSpot{-300, 135};
constexpr Vec2 BossSpot{-150, 205};
constexpr int LeastCustomers = 10, MostCustomers = 15;
constexpr float FarewellSeconds = 3;

void sendOff(Role& promoter, std::string_view farewellKey) {
    RoleSpeak::hide(promoter);
    RoleCmd::leaveWorld(promoter);
    RoleSpeak::say(promoter, farewellKey, FarewellSeconds);
    Ai_Boss::decide(*RoleMgr::ins().boss);
}

void accept(Role& promoter) {
    sendOff(promoter, "Narrate#Promotion_004");
    CustomerFlow::announceWave(LeastCustomers, MostCustomers, "Narrate#Promotion_005");
    notify(onComplete);
}

void refuse(Role& promoter) {
    sendOff(promoter, "Narrate#Promotion_003");
    RoleSpeak::sayOneOf(*RoleMgr::ins().boss, "Narrate#Promotion_Refuse_Self_", 2, RoleSpeak::UntilHidden);
    notify(onComplete);
}

void callBoss() {
    Role& boss = *RoleMgr::ins().boss;
    boss.presentation.root->setPosition(Vec2(VertexFind::nearest(BossSpot)->pos));
    RoleSpeak::hide(boss);
    RoleMove::stop(boss);
    RoleAnim::face(boss, Orien::DownLeft);
}

/// Low on the screen, so that the two can be seen talking. Only an answer closes it.
void askPlayer(Role& promoter) {
    constexpr float AboveBottom = 300;
    const NodeRef& ui = UiMain::ins->root;
    auto box = Common::UiDialogOKCancel::create(ui, Ox::StringTable::get("Narrate#Promotion_002"));
    box->btnClose->node()->setActive(false);
    box->popup.Mask.btn->onClick.clear();
    box->root->setY(AboveBottom - ui->size().y / 2);
    box->popup.Mask.btn->node()->setY(-box->root->position().y);

    box->btnOK->onClick.clear();
    box->btnOK->onClick.add([box, &promoter] {
        Common::Ad::ins().showVideo([box, &promoter] {
            if (!box) return;
            box->popup.Close();
            accept(promoter);
        });
    });
    box->btnCancel->onClick.add([&promoter] { refuse(promoter); });
}

void onClick(Role& promoter) {
    Look::exeWithDuration(promoter.position(), 1);
    callBoss();
    std::string range = fmt::format("{}-{}", LeastCustomers, MostCustomers);
    RoleSpeak::exe(promoter, Ox::StringTable::get("Narrate#Promotion_001", {{"n", range}}), RoleSpeak::UntilHidden);
    askPlayer(promoter);
}

} // namespace

void exe() {
    Role& promoter = RoleGen::gen("Male_001");
    promoter.presentation.root->setPosition(Entrance);
    RoleMove::exe(promoter, VertexFind::pos(PromoterSpot), [&promoter] {
        RoleAnim::playRotation(promoter, Orien::UpRight);
        UiBubbleRemindCtrl::exe(promoter)->btn->onClick.add([&promoter] { onClick(promoter); });
    });
}

} // namespace GameSim::Promotion
