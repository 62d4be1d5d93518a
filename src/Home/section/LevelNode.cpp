/*
 * Builds a record for each level node of a section and switches its looks to match the account's
 * progress. LevelNodeInit fills the shared list but sets no state, so LevelNodeUpdate must run
 * after it, and again whenever progress or stars change. The pointers that the find methods return
 * point into that list and hold only until it is filled again.
 */
#include "Home/section/LevelNode.h"

#include "Common/account/Account.h"
#include "Engine/ui/Text.h"
#include "Home/LevelIdxToId.h"

namespace Home {

using namespace Engine;

namespace {

void showText(const NodeRef& node, const std::string& text) {
    if (node)
        if (const Ref<Text> label = node->firstBelow<Text>()) label->setText(text);
}

void showState(const LevelNode& node, const NodeRef& shown) {
    // At most the look passed in stays on; a look the template lacks is skipped.
    for (const NodeRef& state : {node.presentaion.current, node.presentaion.before, node.presentaion.after})
        if (state) state->setActive(state == shown);
}

} // namespace

LevelNodeMgr& LevelNodeMgr::ins() {
    static LevelNodeMgr instance;
    return instance;
}

LevelNode* LevelNodeMgr::find(int idx) {
    for (LevelNode& node : data)
        if (node.idx == idx) return &node;
    return nullptr;
}

LevelNode* LevelNodeMgr::findByRoot(const NodeRef& root) {
    if (!root) return nullptr;
    for (LevelNode& node : data)
        if (node.presentaion.root == root) return &node;
    return nullptr;
}

void LevelNodeFactory::presentaion(LevelNode& levelNode, const NodeRef& node) {
    LevelNodePresentaion& look = levelNode.presentaion;
    look.root = node;
    look.current = node->find("State/Current");
    look.before = node->find("State/Before");
    look.after = node->find("State/After");
    look.stars.clear();
    // A template without "Star" leaves the list empty, and showStar then has nothing to switch.
    if (const NodeRef stars = look.before->tryFind("Star")) look.stars = stars->children();
    look.id = node->find("Id");
    look.id2 = node->find("Id2");
}

void LevelNodeInit::exe(const NodeRef& root, int idx1) {
    std::vector<LevelNode>& nodes = LevelNodeMgr::ins().data;
    nodes.clear();
    const std::vector<NodeRef> children = root->find("LevelNode")->children();
    for (size_t i = 0; i < children.size(); ++i) {
        LevelNode& node = nodes.emplace_back();
        // Child order decides the level: with idx1 at 6, three children become levels 6, 7 and 8.
        // Reordering them in the scene renumbers the levels.
        node.idx = idx1 + static_cast<int>(i);
        LevelNodeFactory::presentaion(node, children[i]);
        node.id = LevelIdxToId::get(node.idx);
        showText(node.presentaion.id, node.id);
        showText(node.presentaion.id2, std::to_string(node.idx));
    }
}

void LevelNodeUpdate::update() {
    const int progress = Common::Account::ins().progress.linear1.idx;
    for (const LevelNode& node : LevelNodeMgr::ins().data) {
        // With progress at 7, level 6 is passed, 7 is current and 8 is locked. Stars are set for
        // passed nodes alone, since they sit under the passed look.
        if (node.idx < progress) {
            showPassed(node);
            showStar(node);
        } else if (node.idx == progress) {
            showCurrent(node);
        } else {
            showAfter(node);
        }
    }
}

void LevelNodeUpdate::showPassed(const LevelNode& node) { showState(node, node.presentaion.before); }
void LevelNodeUpdate::showCurrent(const LevelNode& node) { showState(node, node.presentaion.current); }
void LevelNodeUpdate::showAfter(const LevelNode& node) { showState(node, node.presentaion.after); }

void LevelNodeUpdate::showStar(const LevelNode& node) {
    const auto& results = Common::Account::ins().progress.linear1.passResults;
    const auto result = results.find(node.idx);
    if (result == results.end()) return;
    const std::vector<NodeRef>& stars = node.presentaion.stars;
    // A result of 2 with three star nodes turns on indexes 0 and 1 and turns off 2; a result above
    // the node count turns them all on.
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->setActive(static_cast<int>(i) < result->second.star);
}

} // namespace Home
