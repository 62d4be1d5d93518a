/*
 * Swaps the section the map shows and finds its neighbours in the table. Each way of choosing a
 * section ends in setCurrent, which clears the holder, builds the copy, then its level nodes, then
 * its path. The section shown is remembered as a copy of its table row and found again by id when
 * a neighbour is wanted. Moves to a neighbour run inside the loading screen's callback, which
 * hides that screen as its last step.
 */
#include "Home/section/Section.h"

#include "Common/account/Account.h"
#include "Common/scene/Curtain.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "Home/path/PathMove.h"
#include "Home/section/LevelNode.h"
#include "Ox/util/Hierarchy.h"

namespace Home {

using namespace Engine;

namespace {

/// The index of the section shown in the table, or -1.
int currentIndex() {
    if (!SectionInit::current) return -1;
    const std::vector<SectionData>& sections = SectionDataMgr::ins().data;
    for (size_t i = 0; i < sections.size(); ++i)
        if (sections[i].id == SectionInit::current->id) return static_cast<int>(i);
    return -1;
}

} // namespace

SectionMgr& SectionMgr::ins() {
    static SectionMgr instance;
    return instance;
}

Section SectionFactory::create(const SectionData& data) {
    Section section{data, {}};
    SectionPresentaion& look = section.presentaion;
    look.root = Templates::instantiate(data.id);
    look.transfer1 = look.root->find("Transfer/1");
    // Only the portal back has its indicator turned off here; the one onward keeps what the
    // template gives it.
    if (const NodeRef indicator = look.transfer1->tryFind("Indicator")) indicator->setActive(false);
    look.transfer2 = look.root->find("Transfer/2");
    return section;
}

void SectionInit::setCurrent(const SectionData& sd) {
    const NodeRef holder = Scenes::find(SectionNode);
    Ox::TransformHelper::RemoveAllChildren(holder);
    current = sd;
    Section& section = SectionMgr::ins().current.emplace(SectionFactory::create(sd));
    const NodeRef copy = section.presentaion.root;
    copy->setParent(holder);
    // Level numbering starts at 1, so a section that begins there has none before it and its
    // portal back is hidden.
    if (sd.range1 == 1) section.presentaion.transfer1->setActive(false);
    LevelNodeInit::exe(copy, sd.range1);
    // The nodes have just been created with no state chosen, so their looks are set before the
    // path is read.
    LevelNodeUpdate::update();
    // The section's own distances are in force before its path places the camera, so that its look target
    // starts where it will stay, and the camera the section was drawn with is gone before the scene's is placed.
    PathMoveCtrl::lookDistance = sd.lookDistance;
    PathMoveCtrl::currentLevelDistance = sd.currentLevelDistance;
    if (const NodeRef authoring = copy->tryFind("View/Main Camera")) authoring->detachAndDestroy();
    PathMoveInit::init(copy->find("Path"));
}

bool SectionInit::set(const std::string& sectionId) {
    for (const SectionData& section : SectionDataMgr::ins().data) {
        if (section.id != sectionId) continue;
        setCurrent(section);
        return true;
    }
    return false;
}

void SectionInit::currentProgress() {
    // With no section for the progress, the one shown stays as it is.
    if (const SectionData* section = SectionDataHelper::getSectionData(Common::Account::ins().progress.linear1.idx))
        setCurrent(*section);
}

void SectionInit::previous() {
    const int i = currentIndex() - 1;
    // Covers the first section, 0 - 1 = -1, and no section shown, -1 - 1 = -2.
    if (i < 0) return;
    GameMt::UiGameLoading::ins().show([i] {
        setCurrent(SectionDataMgr::ins().data[static_cast<size_t>(i)]);
        const std::vector<LevelNode>& nodes = LevelNodeMgr::ins().data;
        // setCurrent has put the camera at the path's start, so this has to come after it.
        if (!nodes.empty()) PathMoveCtrl::positionLookNearest(nodes.back().presentaion.root->worldPosition());
        GameMt::UiGameLoading::ins().hide();
    });
}

void SectionInit::next() {
    const SectionData* following = getNextSectionData();
    if (!following) return;
    // The callback gets its own copy of the row, so it does not depend on a pointer into the table
    // when it runs.
    const SectionData target = *following;
    GameMt::UiGameLoading::ins().show([target] {
        setCurrent(target);
        GameMt::UiGameLoading::ins().hide();
    });
}

const SectionData* SectionInit::getNextSectionData() {
    const int i = currentIndex();
    const std::vector<SectionData>& sections = SectionDataMgr::ins().data;
    // The test for a negative index matters: without it, -1 for no section shown would lead to
    // index 0, the first section. In a table of three, index 2 has no next.
    if (i < 0 || i + 1 >= static_cast<int>(sections.size())) return nullptr;
    return &sections[static_cast<size_t>(i) + 1];
}

} // namespace Home
