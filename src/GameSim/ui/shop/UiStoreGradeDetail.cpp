/*
 * Shows the store grade and how far its article, food and employee scores are from the next one.
 * Scores come from StoreGradeUpdater and thresholds from CfgStoreGrade; both are read once, when
 * init calls refresh. Each row's button closes this panel and opens the one wired to it.
 */
#include "GameSim/ui/shop/UiStoreGradeDetail.h"

#include "Common/audio/Sound.h"
#include "Common/ui/UiProgress.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/progress/FuncEnabledCheck.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/ui/menu/UiFoodList.h"
#include "GameSim/ui/shop/UiBuildList.h"
#include "GameSim/ui/staff/UiEmployee.h"

namespace GameSim {
namespace {

/// The bar covers the span of the present grade alone, while the text gives the whole score.
void showScore(const NodeRef& row, int score, int reached, int needed) {
    // With 100 reached, 250 needed and a score of 160, the bar stands at 60 of 150 and the text
    // reads 160/250. A score past its threshold fills the bar, even while another score still
    // holds the grade back.
    Common::UiProgress progress;
    progress.init(row->find("Progress"));
    if (score < needed) {
        progress.setVal(score - reached, needed - reached);
    } else {
        progress.setVal(1, 1);
    }
    progress.text->setText(fmt::format("{}/{}", score, needed));
    row->find("Done")->setActive(score >= needed);
}

} // namespace

Ref<UiStoreGradeDetail> UiStoreGradeDetail::create() {
    trackUi("UiStoreGradeDetail", "Show");
    return openPanel<UiStoreGradeDetail>("Ui/StoreGradeDetail");
}

void UiStoreGradeDetail::init() {
    Common::ButtonClickSoundSetter::add(root);
    wireRow("ScoreArticle", "", UiBuildList::createAndShowIns);
    wireRow("ScoreFood", "Menu", UiFoodList::createAndShowIns);
    wireRow("ScoreEmployee", "Employee", UiEmployee::createAndShow);
    refresh();
}

void UiStoreGradeDetail::wireRow(const std::string& name, const std::string& feature, const Action& open) const {
    // Captures by value because the parameters are references, which would not outlive init.
    root->find("Next/" + name)->firstBelow<Button>()->onClick.add([=, this] {
        trackUi("UiStoreGradeDetail", "BtnClick_" + name);
        // Asked before close, so that a locked feature leaves this panel open.
        if (!feature.empty() && !FuncEnabledCheck::exe(feature)) return;
        close();
        open();
    });
}

void UiStoreGradeDetail::refresh() const {
    using namespace StoreGradeUpdater;
    root->get<Text>("Grade/Val")->setText(grade);
    // Grades index the table from 0: with five entries, grade 4 is the top. The return below then
    // keeps at(grade + 1) from throwing.
    bool isTop = grade + 1 >= std::ssize(CfgStoreGrade::data);
    root->find("Next")->setActive(!isTop);
    root->find("Top")->setActive(isTop);
    if (isTop) return;

    const CfgStoreGrade::Item& reached = CfgStoreGrade::data.at(grade);
    const CfgStoreGrade::Item& next = CfgStoreGrade::data.at(grade + 1);
    showScore(root->find("Next/ScoreArticle"), scoreArticle, reached.scoreArticle, next.scoreArticle);
    showScore(root->find("Next/ScoreFood"), scoreFood, reached.scoreFood, next.scoreFood);
    showScore(root->find("Next/ScoreEmployee"), scoreEmployee, reached.scoreEmployee, next.scoreEmployee);
}

} // namespace GameSim
