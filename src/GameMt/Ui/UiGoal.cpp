/*
 * Turns the running level's passTarget collection into goal entries, once for the lasting bar and
 * once for the short prompt. The bar copies a hidden prefab per goal and keeps the entries in a
 * map, while the prompt fills nodes its scene already holds and keeps no entries. Counts are read
 * afresh from PlayerMgr at every refresh, so a change in the rules shows only after a refresh
 * call. An entry needs its node bound and its id added before its count can be refreshed.
 */
#include "GameMt/Ui/UiGoal.h"

#include "Common/ui/ImageSet.h"
#include "Engine/anim/Animator.h"
#include "Engine/render/Sprite.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Layout.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/piece/EntityPresentationCtrl.h"

namespace GameMt::Ui {

namespace {

/// The goal bar is this much larger than its row of entries.
constexpr Engine::Vec2 goalPadding{50, 20};
constexpr float promptSeconds = 4;
constexpr float promptDismissSeconds = 0.25f;

/// The goal prompt while it shows.
Engine::NodeRef shownPrompt;

/// The colourful box stands for all box goals, whatever colour the level lays.
std::string iconKind(const std::string& key) { return key == "Box_011" ? "Box_011_Colorful" : key; }

// Does nothing on a node without an Animator or without a "Show" state, so callers need not know
// which nodes are animated.
void playShow(const Engine::NodeRef& node) {
    if (auto animator = node->tryGet<Engine::Animator>(); animator && animator->has("Show")) animator->play("Show");
}

} // namespace

void UiPassTargetItem::init(Engine::NodeRef node) {
    root = std::move(node);
    root->setActive(true);
    icon = root->get<Engine::Image>("Icon");
    count = root->get<Engine::Text>("Count");
    count->setText("");
    completeFlag = root->tryFind("Flag");
    if (completeFlag) completeFlag->setActive(false);
}

void UiPassTargetItem::refreshIcon(const std::string& key) {
    // Only the picture is mapped: the entry stays filed under its real kind, which the count
    // lookup needs.
    const Engine::Sprite* sprite = EntityIcon::get(iconKind(key));
    if (!sprite) return;
    icon->color = Engine::White;
    icon->sprite = sprite;
    Common::ImageOriginalProportion::fixHeight(icon);
}

void UiPassTargetItem::refreshCount() {
    // The ids must not be empty here, and at() throws for a kind that is no goal.
    const int value = PlayerMgr::ins().local.passTarget.collection.at(ids.front());
    count->setText(value);
    refreshCompleteState(value);
}

// The flag's own active state remembers whether the goal was reported. Counts of 2, 1, 0, 0 play
// the sound once, at the first 0; a count that rises above 0 again hides the flag, and the next 0
// plays it again.
void UiPassTargetItem::refreshCompleteState(int val) {
    if (!completeFlag) return;
    if (val > 0) {
        completeFlag->setActive(false);
        count->node()->setActive(true);
        return;
    }
    if (completeFlag->isActive()) return;
    completeFlag->setActive(true);
    count->node()->setActive(false);
    Sound::ins().completeGoal();
}

void UiGoal::init(const Engine::NodeRef& node) {
    root = node->find("Goal");
    itemsRoot = root->find("Items");
    itemPrefab = itemsRoot->find("ItemPrefab");
    itemPrefab->setActive(false);
    collectAnim = root->find("CollectAnim");
    collectAnim->setActive(false);
    clear();
    initItems();
    refresh();
}

// Goes from the last child down, since detaching one shifts the indices after it. With the prefab
// at 0 and entries at 1 to 3, it removes 3, 2, 1 and keeps the prefab for the next copies.
void UiGoal::clear() {
    // Detached at once, so that the layout below no longer counts them.
    for (int i = itemsRoot->childCount() - 1; i >= 0; --i)
        if (Engine::NodeRef child = itemsRoot->child(i); child != itemPrefab) child->detachAndDestroy();
    items.clear();
}

void UiGoal::initItems() {
    for (const auto& [kind, remaining] : PlayerMgr::ins().local.passTarget.collection) {
        UiPassTargetItem& item = items[kind];
        item.init(itemPrefab->copy(itemsRoot));
        item.refreshIcon(kind);
        item.ids.push_back(kind);
    }
    // The row must be laid out before its size is read, or the bar would be sized without the new
    // entries. A row of 300 by 80 gives a bar of 350 by 100.
    Engine::Layout::rebuild(itemsRoot);
    root->setSize(itemsRoot->size() + goalPadding);
}

void UiGoal::refresh() {
    for (auto& [kind, item] : items) item.refreshCount();
}

Engine::NodeRef UiGoal::icon(const std::string& kindId) const {
    const auto found = items.find(kindId);
    return found == items.end() ? Engine::NodeRef{} : found->second.icon->node();
}

void UiGoal::showCollectAnim(const std::string& id) {
    const UiPassTargetItem& item = items.at(id);
    // The effect is no child of the entry, so it is placed by world position. It is switched on
    // before its animation is started.
    collectAnim->setWorldPosition(item.root->worldPosition());
    collectAnim->setActive(true);
    playShow(collectAnim);
    playShow(item.root);
}

void UiStep::init(const Engine::NodeRef& trans) {
    root = trans->find("Step");
    txt = root->get<Engine::Text>("val");
    refresh();
}

void UiStep::refresh() {
    if (txt) txt->setText(PlayerMgr::ins().local.step.current);
}

void UiGoalPrompt::createAndShow() {
    const Engine::NodeRef prompt = ResMgr::getGo("Game/Ui/GoalPrompt")->copy(UiMain::ins().root);
    shownPrompt = prompt;
    Engine::after(prompt, promptSeconds, [prompt] { prompt->destroy(); });
    const Engine::NodeRef list = prompt->find("Items");
    // The prompt reuses the list's own children: all are hidden, then init shows one per goal. The
    // list must therefore hold at least as many children as the level has goals.
    for (const Engine::NodeRef& child : list->children()) child->setActive(false);
    int index = 0;
    for (const auto& [kind, remaining] : PlayerMgr::ins().local.passTarget.collection) {
        // The entry is a local that only fills in the nodes, so the prompt's counts stay as they
        // were when it opened.
        UiPassTargetItem item;
        item.init(list->child(index++));
        item.ids.push_back(kind);
        item.refreshIcon(kind);
        item.refreshCount();
    }
}

void UiGoalPrompt::dismiss() {
    const Engine::NodeRef prompt = shownPrompt;
    if (!prompt) return;
    // Forgotten before the fade starts, so a second call during the fade returns early.
    shownPrompt = {};
    // Comes before fadeTo, as killing the prompt's tweens afterwards would stop the fade too.
    Engine::killTweens(prompt);
    Engine::fadeTo(prompt, 0, promptDismissSeconds).onComplete([prompt] {
        if (prompt) prompt->destroy();
    });
}

} // namespace GameMt::Ui
