/*
 * Builds two lists of item entries from one item id: the levels of its merge line and the items
 * that make them. Each list holds an inactive pattern as its first child; refresh empties both
 * lists down to that pattern and copies it once per entry. A click on a level opens the info popup
 * for it, while a click on a source runs refresh again with the source's id, so one panel can walk
 * from line to line.
 */
#include "GameMerge/detail/UiEntityLink.h"

#include <algorithm>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/services/Tracking.h"
#include "Engine/ui/Layout.h"
#include "GameMerge/board/EntityFactory.h"
#include "GameMerge/board/EntityStringHelper.h"
#include "GameMerge/config/MergeLines.h"
#include "GameMerge/detail/UiEntityInfo.h"
#include "GameMerge/ui/Panels.h"
#include "GameMerge/ui/UiEntity.h"
#include "GameMerge/ui/UiMain.h"

namespace GameMerge {
namespace {

/// Every child of `list` but its first, the template.
void clearAfterTemplate(const Engine::NodeRef& list) {
    // The list is taken before the loop, so detaching children does not shift the indexes still to
    // be visited.
    const std::vector<Engine::NodeRef> children = list->children();
    for (size_t i = 1; i < children.size(); ++i) children[i]->detachAndDestroy();
}

UiEntity entryOf(const Engine::NodeRef& pattern, const std::string& id) {
    const Engine::NodeRef node = pattern->copy(pattern->parent());
    // Named for its item, so that each entry can be told from the others.
    node->name = id;
    node->setActive(true);
    UiEntity entry;
    entry.init(node);
    entry.idEntity = id;
    entry.refreshIcon();
    return entry;
}

} // namespace

Engine::Ref<UiEntityLink> UiEntityLink::create(const Engine::NodeRef& parent) {
    Engine::Ref<UiEntityLink> panel = createPanel<UiEntityLink>(parent);
    panel->root->name = "EntityLink";
    return panel;
}

void UiEntityLink::init(Engine::NodeRef node) {
    root = std::move(node);
    popup.Init(root).setDestroyIfClose();
    popup.Show();
    title = root->get<Engine::Text>("Title");
    title->setText("");
    mergePath = root->find("MergePath");
    pfItem = mergePath->find("Item");
    pfItem->setActive(false);
    from = root->find("From");
    pfItem2 = from->find("Item");
    pfItem2->setActive(false);
    Common::ButtonClickSoundSetter::add(root);
}

void UiEntityLink::refresh(const std::string& idE) {
    title->setText(EntityStringHelper::getMergeLineName(idE));
    refreshMergePath(idE);
    refreshForm(idE);
    Common::Tracking::ins().ev("Merge_Ui", "UiEntityLink", "Show_Id_" + idE);
}

void UiEntityLink::refreshMergePath(const std::string& idE) const {
    const std::vector<std::string> line = EntityMergePath::getPath(idE);
    const Engine::Ref<Engine::Layout> grid = mergePath->tryGet<Engine::Layout>();
    // Zero stands for no layout or no column count, and turns off the row check below, which would
    // otherwise divide by zero.
    const size_t perRow = grid ? static_cast<size_t>(std::max(grid->columns, 0)) : 0;
    clearAfterTemplate(mergePath);
    for (size_t i = 0; i < line.size(); ++i) {
        const std::string& id = line[i];
        const UiEntity entry = entryOf(pfItem, id);
        entry.txt->setText(static_cast<int>(i) + 1);
        // The lambda copies the id, since `line` is gone by the time of a click.
        entry.btn->onClick.add([id] { UiEntityInfo::create(UiMain::ins().root)->show(id); });
        if (entry.flag) entry.flag->setActive(EntityFactory::getEmited(id).has_value());
        if (id == idE && entry.bg) entry.bg->color = Current;
        const Engine::NodeRef arrow = entry.root->tryFind("Arrow");
        if (!arrow) continue;
        // With 4 per row and 9 levels, the arrows after levels 4 and 8 are hidden and the one
        // after level 9 is destroyed.
        if (i + 1 == line.size())
            arrow->destroy();
        else if (perRow > 0 && (i + 1) % perRow == 0)
            arrow->setActive(false); // the next level starts the next row
    }
}

// Goes up the line only as far as idE and takes the first maker of each level, without repeats.
// With levels a1, a2, a3 and idE a2, makers b1 and c1 for a1 and b1 for a2 give the single source
// b1.
void UiEntityLink::refreshForm(const std::string& idE) {
    const std::vector<std::string> line = EntityMergePath::getPath(idE);
    std::vector<std::string> sources;
    for (const std::string& level : line) {
        if (const std::vector<std::string>* makers = EntityFormInfo::get(level); makers && !makers->empty())
            if (std::find(sources.begin(), sources.end(), makers->front()) == sources.end())
                sources.push_back(makers->front());
        if (level == idE) break;
    }
    clearAfterTemplate(from);
    for (const std::string& source : sources) {
        const UiEntity entry = entryOf(pfItem2, source);
        entry.btn->onClick.add([self = Engine::Ref<UiEntityLink>(this), source] {
            if (self) self->refresh(source);
        });
    }
}

} // namespace GameMerge
