#include "GameSim/ui/shop/UiBuildComfirm.h"

#include "Common/audio/Sound.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Refusal.h"
#include "GameSim/ui/Notice.h"
#include "GameSim/ui/Panel.h"
#include "GameSim/ui/shop/UiBuildList.h"
#include "GameSim/ui/shop/UiStoreGradeDetail.h"
#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "Ox/text/StringTable.h"

namespace GameSim {

Ref<UiBuildComfirm> UiBuildComfirm::createAndShow(const CfgBuildLocItem& loc, int idx) {
    trackUi("UiBuildComfirm", "Show");
    return bindWidget<UiBuildComfirm>(Panel::instantiate("BuildComfirm"), loc, idx);
}

void UiBuildComfirm::init(const CfgBuildLocItem& loc, int gradeIdx) {
    cfgBuildLocItem = &loc;
    idx = gradeIdx;
    Common::ButtonClickSoundSetter::add(root);
    root->find("BtnList/btnOK")->onClick([this] { onClick_OK(); });
    root->find("BtnList/btnCancel")->onClick([this] { onClick_Cancel(); });
    root->find("btnBg")->onClick([this] { onClick_Cancel(); });
    showInfo();
    showButton();
    buildIndicate.exe(loc, idx);
}

void UiBuildComfirm::showInfo() const {
    const CfgBuildItem::Grade& grade = cfgBuildLocItem->grade(idx);
    const std::string& articleId = grade.articleIds.at(0);
    root->get<Text>("Info/LocationName")->setText(BuildStringHelper::getBuildLocationName(cfgBuildLocItem->id));
    setIcon(root->get<Image>("Info/Icon"), ArticleFactory::getPreviewImage(articleId));
    root->get<Text>("Info/Name")->setText(ArticleStringHelper::getName(articleId));
    root->get<Text>("Info/Description")->setText(ArticleStringHelper::getDescription(articleId));
    showRow(root->find("GradeInfo/Money"), ifPositive(grade.costMoney));
    showRow(root->find("GradeInfo/Money2"), ifPositive(grade.costMoney2));
    showRow(root->find("GradeInfo/EvaluationAdded"), grade.scoreArticle);
    showRow(root->find("GradeInfo/Condition"), ifPositive(grade.conditionStoreGrade));
}

void UiBuildComfirm::showButton() const {
    const CfgBuildItem::Grade& grade = cfgBuildLocItem->grade(idx);
    NodeRef button = root->find("BtnList/btnOK");
    NodeRef label = button->find("Text");
    NodeRef price = button->find("CostMoney");
    if (!BuildGradeState::isOwned(cfgBuildLocItem->id, idx)) {
        setKey(label, "Ui#Game2_Build_Buy");
        UiCost::refresh(price, grade.costMoney, grade.costMoney2);
        return;
    }
    bool inUse = BuildGradeState::isUsing(cfgBuildLocItem->id, idx);
    setKey(label, inUse ? "Ui#Game2_Build_InUse" : "Ui#Game2_Build_Replace");
    label->setX(0);
    price->setActive(false);
    setAvailable(button, !inUse);
}

void UiBuildComfirm::onClick_OK() {
    if (!(BuildGradeState::isOwned(cfgBuildLocItem->id, idx) ? putBack() : buy())) return;
    root->destroy();
    Ai_Boss::actionComplete(*RoleMgr::ins().boss);
}

bool UiBuildComfirm::putBack() const {
    if (!ArticleBuild::exe(*cfgBuildLocItem, idx, buildIndicate.articlesNew)) return false;
    trackUi("UiBuildComfirm", "btnClick_OK_Replace");
    return true;
}

bool UiBuildComfirm::buy() {
    trackUi("UiBuildComfirm", "btnClick_OK_Build");
    switch (BuildConditionTest::refusal(cfgBuildLocItem->grade(idx))) {
    case Refusal::None: return ArticleBuild::buy(*cfgBuildLocItem, idx, buildIndicate.articlesNew);
    case Refusal::Money: Notice::dialog("MoneyNotEnough"); break;
    case Refusal::Money2: Notice::dialog("Ui#Game2_Build_Money2NotEnough"); break;
    default:
        Notice::offer(Ox::StringTable::get("Ui#Game2_Build_StoreGradeNotEnough"), "Ui#Game2_View", [self = Ref(this)] {
            self->giveUp();
            UiStoreGradeDetail::create();
        });
    }
    return false;
}

void UiBuildComfirm::onClick_Cancel() {
    trackUi("UiBuildComfirm", "btnClick_Cancel");
    giveUp();
    UiBuildList::ins->root->setActive(true);
}

void UiBuildComfirm::giveUp() {
    root->destroy();
    buildIndicate.recover();
    Ai_Boss::actionCancel(*RoleMgr::ins().boss);
}

} // namespace GameSim
