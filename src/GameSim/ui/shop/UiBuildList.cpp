#include "GameSim/ui/shop/UiBuildList.h"

#include <algorithm>

#include "Common/audio/Sound.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/articles/Building.h"
#include "GameSim/management/articles/Obstacles.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/ui/shop/UiBuildComfirm.h"
#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/View.h"

namespace GameSim {

void UiCost::refresh(const NodeRef& label, int costMoney, int costMoney2) {
    bool inCoins = costMoney > 0;
    showRow(label, ifPositive(inCoins ? costMoney : costMoney2));
    setIcon(label->get<Image>("Icon"), Prefab::ins().money.at(inCoins ? "Money" : "Money2"));
}

void UiBuildListItem::refresh() const {
    const CfgBuildItem::Grade& grade = cfgBuildLocItem->grade(idx);
    const std::string& articleId = grade.articleIds.at(0);
    bool owned = BuildGradeState::isOwned(cfgBuildLocItem->id, idx);
    bool inUse = BuildGradeState::isUsing(cfgBuildLocItem->id, idx);

    setIcon(root->get<Image>("Icon"), ArticleFactory::getPreviewImage(articleId));
    root->get<Text>("Name")->setText(ArticleStringHelper::getName(articleId));
    Cell::setBackdropGreyed(root, !owned);
    UiCost::refresh(root->find("Cost"), owned ? 0 : grade.costMoney, owned ? 0 : grade.costMoney2);
    root->find("FlagUsing")->setActive(inUse);
    root->find("FlagOwned")->setActive(owned && !inUse);
    root->find("Hint")->setActive(!owned && BuildConditionTest::test(grade));
    bool outOfReach = !owned && StoreGradeCalc::grade < grade.conditionStoreGrade;
    showRow(root->find("Condition"), ifPositive(outOfReach ? grade.conditionStoreGrade : 0));
}

Ref<UiBuildList> UiBuildList::createAndShowIns() {
    if (!ins) ins = bindWidget<UiBuildList>(instantiate("BuildList"));
    ins->show();
    return ins;
}

void UiBuildList::init() {
    popup.destroyIfClose = false;
    sv = root->find("sv");
    svContent = sv->find("Viewport/Content");
    for (const NodeRef& model : svContent->children()) model->setActive(false);
    for (const auto& [id, locations] : CfgBuildLoc::classification) {
        createClassificationHeader(id);
        for (const CfgBuildLocItem* loc : locations) createBuildLoc(*loc);
    }
    tabHeader.init(root->find("TabHeader"), [this](int idx) { showPage(idx); });
    Common::ButtonClickSoundSetter::add(root);
}

NodeRef UiBuildList::addCopy(std::string_view model, std::string name) const {
    NodeRef copy = copyBeside(svContent->find(model));
    copy->name = std::move(name);
    return copy;
}

void UiBuildList::createClassificationHeader(const std::string& id) {
    addCopy("Separator", "Separator");
    classification.push_back(addCopy("ClassificationName", id));
    setKey(classification.back(), BuildStringHelper::getClassificationId(id));
}

void UiBuildList::createBuildLoc(const CfgBuildLocItem& loc) {
    setKey(addCopy("BuildName", "BuildName"), BuildStringHelper::getBuildLocationId(loc.id));
    // A slash would break the paths by which the tutorials find a row.
    NodeRef row = addCopy("List", "List_" + replaceAll(loc.id, "/", "&"));
    for (int idx = 0; idx < loc.gradeCount(); ++idx) {
        NodeRef cell = addCopy("Item", fmt::format("Item{}", idx));
        cell->setParent(row);
        cell->find("Click")->onClick([this, &loc, idx] { onClick_Item(loc, idx); });
        items.push_back({cell, &loc, idx});
    }
}

void UiBuildList::show() const {
    popup.Show();
    for (const UiBuildListItem& item : items) item.refresh();
    trackUi("UiBuildList", "Show");
}

void UiBuildList::showPage(int idx) const {
    constexpr float HeaderBelowTop = 33;
    ScrollList::scrollTo(sv, classification.at(idx), HeaderBelowTop);
}

void UiBuildList::hint(const std::string& buildId, int idx) const {
    auto item = std::ranges::find_if(
        items, [&](const UiBuildListItem& cell) { return cell.cfgBuildLocItem->id == buildId && cell.idx == idx; });
    if (item == items.end()) return;
    for (int tab = 0; tab < std::ssize(classification); ++tab)
        if (buildId.starts_with(classification[tab]->name + "/")) tabHeader.select(tab);
    ScrollList::scrollTo(sv, item->root->parent(), ScrollList::HintBelowTop);
    Cell::drawAttention(item->root);
}

void UiBuildList::onClick_Item(const CfgBuildLocItem& loc, int idx) const {
    // The spot stands above the middle of the screen, clear of the confirmation.
    constexpr Vec2 LookBelow{0, -100};
    constexpr float GlideSeconds = 0.5f;
    root->setActive(false);
    Vec2 spot = loc.posList.front();
    Look::exeWithDuration(spot + LookBelow, GlideSeconds);
    if (CheckObstacle::exe(loc, idx)) return;
    UiBuildComfirm::createAndShow(loc, idx);
    Ai_Boss::actionReady(*RoleMgr::ins().boss, spot);
    trackUi("UiBuildList", fmt::format("ItemClick_Id_{}_Idx_{}", loc.id, idx));
}

} // namespace GameSim
