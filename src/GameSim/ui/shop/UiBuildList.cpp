/*
 * Builds one long scrolling list of the grades on sale out of hidden templates, then only
 * refreshes its cells on later visits. The tabs do not switch pages: each scrolls to the header of
 * its classification, so headers and tab buttons must come in the same order. Tapping a cell hides
 * the list, moves the view to the location and opens the confirmation, which gets a Ref to the
 * list so that Cancel can show it again. Scrolling works on measured rectangles, so the layout has
 * to be rebuilt before positions are read.
 */
#include "GameSim/ui/shop/UiBuildList.h"

#include <fmt/format.h>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/services/Tracking.h"
#include "Common/ui/ImageSet.h"
#include "Engine/core/Strings.h"
#include "Engine/ui/Layout.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/building/Building.h"
#include "GameSim/management/building/Obstacles.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/shop/UiBuildComfirm.h"
#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/View.h"
#include "Ox/text/LangSwitching.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {
namespace {

const Color Owned = White;
const Color NotOwned = rgba(200, 200, 200, 157);
const Color HintTint = rgba(164, 169, 226, 255);
/// The view stops this far below the location, so that the confirmation does not cover it.
constexpr float LookBelow = 100;
constexpr float LookSeconds = 0.5f;
constexpr float HintDelaySeconds = 0.5f;
constexpr float HintTintSeconds = 1.5f;
constexpr float HintTintBackSeconds = 1;
constexpr float WiggleStepSeconds = 0.3f;
// Seven turns of 0.3 s make 2.1 s, with shrinking swings. The last value has to be 0, or the cell
// would stay tilted.
constexpr float WiggleDegrees[] = {-15, 15, -10, 10, -5, 5, 0};

void track(std::string_view action) { Common::Tracking::ins().ev("Sim_Ui", "UiBuildList", action); }

/// A shown copy of a template at the end of `parent`.
NodeRef shownCopy(const NodeRef& model, const NodeRef& parent, std::string name) {
    NodeRef copy = model->copy(parent);
    copy->name = std::move(name);
    // The templates are hidden, so a copy has to be switched on.
    copy->setActive(true);
    return copy;
}

void setKey(const NodeRef& node, std::string key) {
    const Ref<Ox::LangSwitchingCom> text = node->firstBelow<Ox::LangSwitchingCom>();
    text->key = std::move(key);
    text->apply();
}

/// A hidden template among the content's children.
NodeRef takeTemplate(const NodeRef& content, std::string_view name) {
    NodeRef model = content->find(name);
    model->setActive(false);
    return model;
}

} // namespace

void UiBuildListItem::init(const NodeRef& trans) {
    root = trans;
    icon = root->search("Icon")->get<Image>();
    flagUpgrade = root->search("FlagUpgrade");
    flagUpgrade->setActive(false);
    flagMaxGrade = root->search("MaxGrade");
    btn = Ox::firstButton(root->search("Click"));
    cost.init(root->search("Cost"));
    bg = root->search("bg")->get<Image>();
    flagUsing = root->search("FlagUsing");
    flagOwned = root->search("FlagOwned");
    hint = root->search("Hint");
}

// Both branches set the price, the flags and the dot, because the same cell is refreshed again
// after its grade is bought or replaced. The price needs no switching on in the second branch, as
// cost.refresh does that itself.
void UiBuildListItem::refresh() const {
    const CfgBuildItem::Grade& grade = cfgBuildLocItem->grade(idx);
    if (const Ref<Image> preview = ArticleFactory::getPreviewImage(grade.articleIds.front()))
        Common::ImageSet::set(icon, preview);
    const std::string& id = cfgBuildLocItem->id;
    if (BuildGradeState::isOwned(id, idx)) {
        bg->color = Owned;
        cost.root->setActive(false);
        const bool standing = BuildGradeState::isUsing(id, idx);
        flagUsing->setActive(standing);
        // Bought but put away: without a word it would read as an empty card, when it is one tap from free.
        flagOwned->setActive(!standing);
        hint->setActive(false);
    } else {
        bg->color = NotOwned;
        cost.refresh(grade.costMoney, grade.costMoney2);
        flagUsing->setActive(false);
        flagOwned->setActive(false);
        hint->setActive(BuildConditionTest::test(grade));
    }
}

Ref<UiBuildList> UiBuildList::createAndShowIns() {
    if (!ins) ins = createAndShow();
    ins->show();
    return ins;
}

Ref<UiBuildList> UiBuildList::createAndShow() {
    const NodeRef node = ResMgr::getGo(TemplatePath)->copy();
    node->name = "BuildList";
    node->setParent(UiMain::ins().root, Keep::Local);
    Ref<UiBuildList> list = node->add<UiBuildList>();
    list->init(node);
    list->show();
    return list;
}

void UiBuildList::init(const NodeRef& trans) {
    root = trans;
    svContent = root->find("sv/Viewport/Content");
    // Taken before any scrolling, since scrollTo measures from this resting height.
    contentTopY = svContent->position().y;
    sr = root->find("sv")->get<ScrollView>();
    initList();
    // The rows have just been created; showPage below measures the first header, which needs its
    // final place.
    Layout::rebuild(root);
    tabHeader.init(root->find("TabHeader"));
    tabHeader.onClickBtn = [this](int idx) { showPage(idx); };
    tabHeader.select(0);
    showPage(0);
    popup.Init(root);
    Common::ButtonClickSoundSetter::add(root);
}

void UiBuildList::initList() {
    templates = {
        .classificationName = takeTemplate(svContent, "ClassificationName"),
        .list = takeTemplate(svContent, "List"),
        .buildName = takeTemplate(svContent, "BuildName"),
        .item = takeTemplate(svContent, "Item"),
        .separator = takeTemplate(svContent, "Separator"),
    };
    // Rows are copies of this template, so children left in it would turn up at the start of every
    // row.
    templates.list->destroyChildren();
    for (const auto& [name, locations] : CfgBuildLoc::classification) {
        createClassificationHeader(name);
        for (const CfgBuildLocItem* location : locations) createBuildLoc(*location);
    }
}

void UiBuildList::createClassificationHeader(const std::string& id) {
    shownCopy(templates.separator, svContent, "Separator");
    const NodeRef header = shownCopy(templates.classificationName, svContent, id);
    setKey(header, BuildStringHelper::getClassificationId(id));
    // The order of insertion is the tab index that showPage looks up.
    classification.push_back(header);
}

void UiBuildList::createBuildLoc(const CfgBuildLocItem& cfgBuildLocItem) {
    setKey(shownCopy(templates.buildName, svContent, "BuildName"),
           BuildStringHelper::getBuildLocationId(cfgBuildLocItem.id));
    // A slash separates levels in the paths given to find, so the id's slashes are replaced in the
    // node name: "a/b" becomes "List_a&b".
    const NodeRef row = shownCopy(templates.list, svContent, "List_" + replaceAll(cfgBuildLocItem.id, "/", "&"));
    for (int i = 0; i < cfgBuildLocItem.gradeCount(); ++i) {
        // This reference lasts only until the next emplace_back, which may move the items. The
        // click handler below therefore captures the location and the grade index, not the item.
        UiBuildListItem& item = items.emplace_back();
        item.init(shownCopy(templates.item, row, fmt::format("Item{}", i)));
        // A pointer into the configuration, as in the click handler, so the tables must outlive
        // the list.
        item.cfgBuildLocItem = &cfgBuildLocItem;
        item.idx = i;
        item.refresh();
        item.btn->onClick.add([this, loc = &cfgBuildLocItem, i] { onClick_Item(*loc, i); });
    }
}

void UiBuildList::show() {
    popup.Show();
    refresh();
    track("Show");
}

void UiBuildList::refresh(const CfgBuildLocItem* /*cfgBuildLocItem*/) const {
    for (const UiBuildListItem& item : items) item.refresh();
}

float UiBuildList::depthInContent(const NodeRef& node) const {
    // Both edges move together when the list scrolls, so the result does not depend on the present
    // scroll position.
    return svContent->worldRect().max.y - node->worldRect().max.y;
}

void UiBuildList::scrollTo(const NodeRef& node, float depth) const {
    // Ends any movement still under way, which would otherwise carry the content on from the new
    // position.
    sr->stopMovement();
    const Vec3 at = svContent->position();
    // For a header 500 below the content's top and a depth of 33, the content goes to contentTopY
    // + 467, which leaves the header 33 below the top of the view. Nothing here limits the result:
    // a node at 10 with depth 33 gives contentTopY - 23.
    svContent->setPosition(Vec3(at.x, contentTopY + depthInContent(node) - depth, at.z));
}

// An index without a header throws from at, so there must be no more tab buttons than
// classifications.
void UiBuildList::showPage(int idx) const { scrollTo(classification.at(static_cast<size_t>(idx)), PageHeaderDepth); }

void UiBuildList::hint(const std::string& buildId, int idx) const {
    // The list may have been changed or shown just before, and scrollTo needs up-to-date
    // rectangles.
    Layout::rebuild(root);
    const auto cell = std::ranges::find_if(
        items, [&](const UiBuildListItem& item) { return item.cfgBuildLocItem->id == buildId && item.idx == idx; });
    if (cell == items.end()) return;
    // The cell's parent is its row, so the scroll depth is that of the row, whichever grade is
    // meant.
    scrollTo(cell->root->parent(), HintRowDepth);
    const NodeRef node = cell->root;
    // The resting colour depends on whether the grade is owned, so it is read from the cell and
    // given back at the end of the blink.
    const Color before = cell->bg->color;
    sequence(node)
        .wait(HintDelaySeconds)
        .then(tintTo(cell->bg, HintTint, HintTintSeconds))
        .then(tintTo(cell->bg, before, HintTintBackSeconds));
    // A second sequence beside the tint, with the same delay so that both start together. The
    // wiggle ends after 2.6 s, the tint after 3 s.
    Sequence wiggle = sequence(node).wait(HintDelaySeconds);
    for (float degrees : WiggleDegrees) wiggle = wiggle.then(rotateTo(node, degrees, WiggleStepSeconds));
}

void UiBuildList::onClick_Item(const CfgBuildLocItem& cfgBuildLocItem, int idx) {
    root->setActive(false);
    Look::exeWithDuration(cfgBuildLocItem.posList.front() - Vec3(0, LookBelow, 0), LookSeconds);
    // When this returns true the tap ends here: the list is hidden and the view has moved, but no
    // confirmation opens.
    if (CheckObstacle::exe(cfgBuildLocItem, idx)) return;
    const Ref<UiBuildComfirm> confirm = UiBuildComfirm::createAndShow();
    confirm->uiBuildList = root->get<UiBuildList>();
    confirm->cfgBuildLocItem = &cfgBuildLocItem;
    confirm->idx = idx;
    // Must follow the three assignments, since refresh reads the location and the grade index and
    // starts the preview from them.
    confirm->refresh();
    if (const Ref<Role> boss = RoleMgr::ins().boss) Ai_Boss::actionReady(*boss, cfgBuildLocItem.posList.front());
    track(fmt::format("ItemClick_Id_{}_Idx_{}", cfgBuildLocItem.id, idx));
}

} // namespace GameSim
