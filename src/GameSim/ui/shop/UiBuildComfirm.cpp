/*
 * Lets the player buy a grade of a location or switch the location to it, while a preview of it
 * stands in the world. The caller fills in the location and the index after createAndShow, and
 * refresh then writes the texts and starts the preview. One OK button serves both buying and
 * replacing, and BuildGradeState decides which at the press. Cancel takes the preview back and
 * returns to the list, while a successful OK leaves the list hidden; both tell the boss how it
 * ended.
 */
#include "GameSim/ui/shop/UiBuildComfirm.h"

#include "Common/account/Account.h"
#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/services/Tracking.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/ImageSet.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Notice.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/hud/StoreGradeViews.h"
#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

void track(std::string_view action) { Common::Tracking::ins().ev("Sim_Ui", "UiBuildComfirm", action); }

} // namespace

Ref<UiBuildComfirm> UiBuildComfirm::createAndShow() {
    const NodeRef node = ResMgr::getGo(TemplatePath)->copy();
    node->name = "BuildComfirm";
    node->setParent(UiMain::ins().root, Keep::Local);
    track("Show");
    node->setActive(true);
    Common::ButtonClickSoundSetter::add(node);
    Ref<UiBuildComfirm> confirm = node->add<UiBuildComfirm>();
    confirm->init(node);
    return confirm;
}

void UiBuildComfirm::init(const NodeRef& trans) {
    root = trans;
    btnOK = root->find("BtnList/btnOK")->get<Button>();
    btnCancel = root->find("BtnList/btnCancel")->get<Button>();
    btnBg = root->find("btnBg")->get<Button>();
    btnOK->onClick.add([this] { onClick_OK(); });
    btnCancel->onClick.add([this] { onClick_Cancel(); });
    btnBg->onClick.add([this] { onClick_Cancel(); });
}

// Sets cfgGrade, which check and onClick_OK dereference, so it has to run before the buttons can
// be used. It reads cfgBuildLocItem and idx, which the caller must have set.
void UiBuildComfirm::refresh() {
    root->find("FlagMaxGrade")->setActive(false);
    cfgGrade = &cfgBuildLocItem->grade(idx);
    const std::string& id = cfgBuildLocItem->id;
    root->get<Text>("Info/LocationName")->setText(BuildStringHelper::getBuildLocationName(id));
    const std::string& articleId = cfgGrade->articleIds.front();
    if (const Ref<Image> preview = ArticleFactory::getPreviewImage(articleId))
        Common::ImageSet::set(root->get<Image>("Info/Icon"), preview);
    root->get<Text>("Info/Name")->setText(ArticleStringHelper::getName(articleId));
    root->get<Text>("Info/Description")->setText(ArticleStringHelper::getDescription(articleId));
    root->find("Info/Grade")->setActive(false);
    root->get<Text>("GradeInfo/Money/Val")->setText(cfgGrade->costMoney);
    root->get<Text>("GradeInfo/EvaluationAdded/Val")->setText(cfgGrade->scoreArticle);
    UiCost cost;
    cost.init(root->find("BtnList/btnOK/CostMoney"));
    cost.refresh(cfgGrade->costMoney, cfgGrade->costMoney2);
    const NodeRef condition = root->find("GradeInfo/Condition/Val");
    // The parent is hidden rather than the number, so that whatever stands beside the number goes
    // with it.
    if (cfgGrade->conditionStoreGrade <= 0)
        condition->parent()->setActive(false);
    else
        condition->get<Text>()->setText(cfgGrade->conditionStoreGrade);

    const NodeRef label = root->find("BtnList/btnOK/Text");
    // Without a price beside it the label belongs in the middle: x goes to 0, y stays as it was,
    // and the price is hidden.
    const auto centre = [&] {
        const Vec2 at = label->anchoredPosition();
        label->setAnchoredPosition(Vec2(0, at.y));
        cost.root->setActive(false);
    };
    // The grade in use is asked about first, because it counts as owned too; in the other order it
    // would be offered as a replacement for itself.
    if (BuildGradeState::isUsing(id, idx)) {
        label->get<Text>()->setText(Ox::StringTable::get("Ui#Game2_InUse"));
        centre();
        btnOK->interactable = false;
    } else if (BuildGradeState::isOwned(id, idx)) {
        label->get<Text>()->setText(Ox::StringTable::get("Ui#Game2_Replace"));
        centre();
    } else {
        label->get<Text>()->setText(Ox::StringTable::get("Ui#Game2_Buy"));
    }
    // Starts the preview. Its articlesNew are what onClick_OK hands to ArticleBuild, and leave
    // takes the preview back with recover.
    buildIndicate.exe(*cfgBuildLocItem, idx);
}

void UiBuildComfirm::leave() {
    root->destroy();
    buildIndicate.recover();
    if (const Ref<Role> boss = RoleMgr::ins().boss) Ai_Boss::actionCancel(*boss);
}

void UiBuildComfirm::onClick_Cancel() {
    track("btnClick_Cancel");
    leave();
    if (uiBuildList) uiBuildList->root->setActive(true);
}

void UiBuildComfirm::onClick_OK() {
    if (BuildGradeState::isOwned(cfgBuildLocItem->id, idx)) {
        // Replacing costs nothing and skips check, since the grade is already paid for. If it does
        // not go through, the popup stays open.
        if (!ArticleReplace::exe(*cfgBuildLocItem, idx)) return;
        track("btnClick_OK_Replace");
    } else {
        track("btnClick_OK_Build");
        if (!check()) return;
        if (!ArticleBuild::exe(*cfgBuildLocItem, idx, buildIndicate.articlesNew)) return;
        // Paid only after the build has gone through, so a failed one costs nothing. Both
        // currencies are taken: a grade at 500 coins and 20 gems costs both, though UiCost shows
        // the coins alone.
        NumericalHelper::moneySub(cfgGrade->costMoney);
        NumericalHelper::money2Sub(cfgGrade->costMoney2);
        StoreGradeUpdater::update();
    }
    root->destroy();
    if (UiBuildList::ins) UiBuildList::ins->root->setActive(false);
    if (const Ref<Role> boss = RoleMgr::ins().boss) Ai_Boss::actionComplete(*boss);
}

bool UiBuildComfirm::check() {
    const Common::Account& account = Common::Account::ins();
    // Having exactly the price is enough: 300 coins pass for a cost of 300, and 299 are refused.
    if (account.money < cfgGrade->costMoney) {
        Notice::refuse(Ox::StringTable::get("MoneyNotEnough"));
        return false;
    }
    if (account.money2 < cfgGrade->costMoney2) {
        Notice::refuse(Ox::StringTable::get("Ui#Game2_Money2NotEnough"));
        return false;
    }
    if (StoreGradeCalc::grade < cfgGrade->conditionStoreGrade) {
        const Ref<Common::UiDialog> dialog = Notice::refuse(Ox::StringTable::get("Ui#Game2_StoreGradeNotEnough"));
        Notice::relabel(dialog->btnOK, "Ui#Game2_Look");
        // The dialog's handler keeps a Ref and tests it at the click instead of capturing a bare
        // this, because the confirmation may be gone by then.
        const Ref<UiBuildComfirm> self = root->get<UiBuildComfirm>();
        dialog->btnOK->onClick.add([self] {
            if (self) self->leaveForStoreGrade();
        });
        return false;
    }
    return true;
}

void UiBuildComfirm::leaveForStoreGrade() {
    // Uses leave and not onClick_Cancel, which would bring the list back underneath the detail
    // panel.
    leave();
    UiStoreGradeDetail::create();
}

} // namespace GameSim
