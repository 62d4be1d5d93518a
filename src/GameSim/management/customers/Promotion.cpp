/*
 * Runs the promoter's visit from arrival to answer. The promoter walks into the hall and gets a
 * bubble, whose tap brings the boss over and opens the offer. Accepting plays a video first and
 * then starts the wave of customers, while refusing only draws a remark from the boss. Both
 * answers send the promoter away and end by running the completion callback.
 */
#include "GameSim/management/customers/Promotion.h"

#include <fmt/format.h>

#include <array>

#include "Common/services/Ad.h"
#include "Common/ui/Dialogs.h"
#include "Engine/core/Strings.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Button.h"
#include "GameSim/management/customers/CustomerFlow.h"
#include "GameSim/management/state/Notice.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleSpeak.h"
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

/// The promoter's and the boss's last words stay on while they walk away.
constexpr float FarewellSeconds = 3;

std::string text(const char* key) { return Ox::StringTable::get(key); }

void finish() {
    // Runs a copy, so the callback may replace or clear the stored one while it is running.
    if (const Engine::Action done = onComplete) done();
}

/// The promoter goes, and the boss goes back to work.
void farewell(Role& promoter, const char* line) {
    RoleSpeak::hide(promoter);
    RoleCmd::leaveWorld(promoter);
    if (const Ref<Role> boss = RoleMgr::ins().boss) Ai_Boss::decide(*boss);
    // The last words are spoken after the hide above, which would otherwise take them away with
    // the offer.
    RoleSpeak::exe(promoter, text(line), FarewellSeconds);
}

void refuse(const Ref<Role>& promoter) {
    // The promoter may be gone by the time of the answer; the visit is finished all the same.
    if (promoter) farewell(*promoter, "Narrate#Promotion_003");
    if (const Ref<Role> boss = RoleMgr::ins().boss) {
        constexpr std::array Refusals = {"Narrate#Promotion_Refuse_Self_001", "Narrate#Promotion_Refuse_Self_002"};
        RoleSpeak::exe(*boss, text(Random::global().pick(Refusals)), RoleSpeak::UntilHidden);
    }
    finish();
}

void accept(const Ref<Role>& promoter) {
    if (promoter) farewell(*promoter, "Narrate#Promotion_004");
    // The upper end of the range is excluded, hence the added one: 10 to 15 customers. At half a
    // second apart, 15 of them take 7 seconds from first to last.
    CustomerFlow::genPublicity(Random::global().range(LeastCustomers, MostCustomers + 1), CustomersApartSeconds);
    if (const UiBarrage& barrage = UiMain::ins().barrage; barrage.root)
        barrage.emit(text("Narrate#Promotion_005"), BarrageLines, BarrageLineSeconds);
    finish();
}

} // namespace

void exe() {
    Role& promoter = RoleGen::gen(PromoterId);
    promoter.presentation.root->setPosition(FromTheRoad);
    const Ref<Role> handle = &promoter;
    RoleMove::exe(promoter, VertexRef(VertexFind::pos(InTheHall)), [handle] {
        // The walk takes time, so the handle is tested again on arrival.
        if (!handle) return;
        RoleAnim::playRotation(*handle, Orien::UpRight, TurnSeconds);
        UiBubbleRemindCtrl::exe(*handle)->btn->onClick.add([handle] {
            if (handle) onClick(*handle);
        });
    });
}

void onClick(Role& role) {
    Look::exeWithDuration(role.position(), LookSeconds);
    if (const Ref<Role> boss = RoleMgr::ins().boss) {
        if (const Vertex* spot = VertexFind::pos(BesideThePromoter)) boss->presentation.root->setPosition(spot->pos);
        RoleSpeak::hide(*boss);
        // The walk is stopped before the idle pose and the turn, so that the boss stays beside the
        // promoter and faces them.
        RoleMove::stop(*boss);
        RoleAnim::playIdle(*boss);
        boss->presentation.main->setRotation(OrientationHelper::getRotation(Orien::DownLeft));
    }

    // Gives "10-15", which takes the place of {n} in the promoter's line.
    const std::string offer = fmt::format("{}-{}", LeastCustomers, MostCustomers);
    RoleSpeak::exe(role, Engine::replaceAll(text("Narrate#Promotion_001"), "{n}", offer), RoleSpeak::UntilHidden);

    const Engine::NodeRef ui = Engine::Scenes::find(Notice::UiRootPath);
    const Ref<Common::UiDialogOKCancel> box = Common::UiDialogOKCancel::create(ui, text("Narrate#Promotion_002"));
    // With the close button hidden and the mask's click cleared, the offer is left through OK or
    // cancel, and so reaches accept or refuse.
    box->btnClose->node()->setActive(false);
    if (box->popup.Mask.btn) box->popup.Mask.btn->onClick.clear();
    // Measured from the centre of the interface: at a height of 1280 the box sits at -(640 - 300)
    // = -340.
    box->node()->setPosition(Vec3(0, -(ui->rect().size().y / 2 - BoxAboveBottom), 0));

    const Ref<Role> promoter = &role;
    // The button's earlier handlers are dropped, so pressing OK starts the video and the box is
    // closed from the video's callback. The box may be gone by then, but the reward is still
    // given.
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
