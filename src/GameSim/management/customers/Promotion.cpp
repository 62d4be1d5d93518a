#include "GameSim/management/customers/Promotion.h"

#include "Common/services/Ad.h"
#include "Common/ui/Dialogs.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Button.h"
#include "GameSim/management/customers/CustomerFlow.h"
#include "GameSim/management/state/Notice.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/scene/View.h"
#include "Ox/text/StringTable.h"

namespace GameSim::Promotion {
namespace {

constexpr const char* PromoterId = "Male_001";
constexpr Vec3 FromTheRoad{-670, -105, 0};
constexpr Vec3 InTheHall{-300, 135, 0};
constexpr Vec3 BesideThePromoter{-150, 205, 0};
constexpr float TurnSeconds = 0.2f, LookSeconds = 1;
/// The news of the crowd crosses the screen this many times, this many seconds apart.
constexpr int BarrageLines = 8;
constexpr float BarrageLineSeconds = 0.5f;
/// The box's centre stands this far above the bottom of the interface.
constexpr float BoxAboveBottom = 300;

void finish() {
    if (const Engine::Action done = onComplete) done();
}

void refuse(const Ref<Role>& promoter) {
    if (promoter) RoleCmd::leaveWorld(*promoter);
    finish();
}

void accept(const Ref<Role>& promoter) {
    if (promoter) RoleCmd::leaveWorld(*promoter);
    CustomerFlow::genPublicity(Random::global().range(LeastCustomers, MostCustomers + 1), CustomersApartSeconds);
    UiMain::ins().barrage.emit(Ox::StringTable::get("Narrate#Promotion_005"), BarrageLines, BarrageLineSeconds);
    finish();
}

} // namespace

void exe() {
    Role& promoter = RoleGen::gen(PromoterId);
    promoter.presentation.root->setPosition(FromTheRoad);
    const Ref<Role> handle = &promoter;
    RoleMove::exe(promoter, VertexRef(VertexFind::pos(InTheHall)), [handle] {
        if (handle) RoleAnim::playRotation(*handle, Orien::UpRight, TurnSeconds);
    });
}

void onClick(Role& role) {
    Look::exeWithDuration(role.position(), LookSeconds);
    if (const Ref<Role> boss = RoleMgr::ins().boss) {
        if (const Vertex* spot = VertexFind::pos(BesideThePromoter)) boss->presentation.root->setPosition(spot->pos);
        RoleMove::stop(*boss);
        RoleAnim::playIdle(*boss);
        boss->presentation.main->setRotation(OrientationHelper::getRotation(Orien::DownLeft));
    }

    const Engine::NodeRef ui = Engine::Scenes::find(Notice::UiRootPath);
    const Ref<Common::UiDialogOKCancel> box =
        Common::UiDialogOKCancel::create(ui, Ox::StringTable::get("Narrate#Promotion_002"));
    box->btnClose->node()->setActive(false);
    if (box->popup.Mask.btn) box->popup.Mask.btn->onClick.clear();
    box->node()->setPosition(Vec3(0, -(ui->rect().size().y / 2 - BoxAboveBottom), 0));

    const Ref<Role> promoter = &role;
    box->btnOK->onClick.clear();
    box->btnOK->onClick.add([box, promoter] {
        Common::Ad::ins().showVideo([box, promoter] {
            if (box) box->popup.Close();
            accept(promoter);
        });
    });
    box->btnCancel->onClick.add([promoter] { refuse(promoter); });
}

} // namespace GameSim::Promotion
