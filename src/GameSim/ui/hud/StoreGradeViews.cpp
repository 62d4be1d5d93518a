/*
 * Shows the store grade as a badge and, on a tap, a detail with three scores measured against the
 * next grade. The detail reads the grade and scores from StoreGradeUpdater and the thresholds from
 * two neighbouring rows of CfgStoreGrade. Each score's button closes the detail and opens the
 * panel behind that score. Init has to come before refresh, which writes into the nodes bound
 * there.
 */
#include "GameSim/ui/hud/StoreGradeViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/services/Tracking.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/progress/FuncEnabled.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/menu/UiFoodList.h"
#include "GameSim/ui/shop/UiBuildList.h"
#include "GameSim/ui/staff/UiEmployee.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {
namespace {

void track(std::string_view action) { Common::Tracking::ins().ev("Sim_Ui", "UiStoreGradeDetail", action); }

/// The bar fills with the part of the span between the two thresholds; a span of nothing is full.
void showScore(const Common::UiProgress& progress, int score, int from, int to) {
    // Both numbers are counted from the lower threshold. Between 100 and 300, a score of 150 fills
    // 50 of 200, while 80 gives 0 and 350 gives 200. The test also keeps the clamp's upper bound
    // above its lower one.
    if (to > from)
        progress.setVal(std::clamp(score - from, 0, to - from), to - from);
    else
        progress.setVal(1, 1);
    // The text shows the raw score against the upper threshold, so 150/300 stands over a bar that
    // is a quarter full.
    progress.text->setText(fmt::format("{}/{}", score, to));
}

} // namespace

void UiStoreGrade::init(const NodeRef& trans) {
    root = trans;
    val = root->get<Text>("Text");
    refresh();
    Ox::firstButton(root)->onClick.add([] { UiStoreGradeDetail::create(); });
}

// A grade below zero is shown as 0, here and in the detail.
void UiStoreGrade::refresh() const { val->setText(std::max(StoreGradeUpdater::grade, 0)); }

Ref<UiStoreGradeDetail> UiStoreGradeDetail::create() {
    const NodeRef node = ResMgr::getGo(TemplatePath)->find("StoreGradeDetail")->copy();
    node->setParent(UiMain::ins().root, Keep::Local);
    node->setPosition(Vec3(0));
    track("Show");
    Ref<UiStoreGradeDetail> detail = node->add<UiStoreGradeDetail>();
    detail->init(node);
    detail->refresh();
    return detail;
}

void UiStoreGradeDetail::UiNextItem::init(const NodeRef& trans) {
    root = trans;
    progress.init(root->find("Progress"));
    btn = Ox::firstButton(root);
}

void UiStoreGradeDetail::init(const NodeRef& trans) {
    root = trans;
    popup.Init(root).setDestroyIfClose();
    popup.Show();
    Common::ButtonClickSoundSetter::add(root);
    scoreArticle.init(root->find("Next/ScoreArticle"));
    ScoreFood.init(root->find("Next/ScoreFood"));
    ScoreEmployee.init(root->find("Next/ScoreEmployee"));
    scoreArticle.btn->onClick.add([this] {
        // Closing destroys the detail, so nothing after this line uses its members.
        close();
        UiBuildList::createAndShowIns();
        track("BtnClick_ScoreArticle");
    });
    ScoreFood.btn->onClick.add([this] {
        // Tracked before the check, so a tap on a feature that is still shut is counted too.
        track("BtnClick_ScoreFood");
        // A refused check returns before the close and leaves the detail open.
        if (!FuncEnabledCheck::exe("Menu")) return;
        close();
        UiFoodList::createAndShowIns();
    });
    ScoreEmployee.btn->onClick.add([this] {
        track("BtnClick_ScoreEmployee");
        if (!FuncEnabledCheck::exe("Employee")) return;
        close();
        UiEmployee::createAndShow();
    });
    grade = root->get<Text>("Grade/Val");
}

void UiStoreGradeDetail::refresh() const {
    const int current = std::max(StoreGradeUpdater::grade, 0);
    grade->setText(current);
    const auto& rows = CfgStoreGrade::data;
    // The row's index is the grade: five rows make grades 0 to 4, and 4 is the top. The size is
    // cast before the subtraction, so an empty table gives -1 and counts as top instead of
    // wrapping round.
    const bool top = current >= static_cast<int>(rows.size()) - 1;
    for (const UiNextItem* row : {&scoreArticle, &ScoreFood, &ScoreEmployee}) row->root->setActive(!top);
    // Without rows the well and its call to raise the scores would stand empty.
    for (const char* path : {"Hint", "Well"}) root->find(path)->setActive(!top);
    root->find("TopGrade")->setActive(top);
    // From here on `current + 1` is a valid row, which the lookups below depend on.
    if (top) return;
    const CfgStoreGrade::Item& from = rows[static_cast<size_t>(current)];
    const CfgStoreGrade::Item& to = rows[static_cast<size_t>(current) + 1];
    showScore(scoreArticle.progress, StoreGradeUpdater::scoreArticle, from.scoreArticle, to.scoreArticle);
    showScore(ScoreFood.progress, StoreGradeUpdater::scoreFood, from.scoreFood, to.scoreFood);
    showScore(ScoreEmployee.progress, StoreGradeUpdater::scoreEmployee, from.scoreEmployee, to.scoreEmployee);
}

} // namespace GameSim
