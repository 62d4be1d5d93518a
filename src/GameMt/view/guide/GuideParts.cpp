/*
 * Shows the pieces of a tutorial step: cover, hand, text, prop pointer and closing tap. The parts
 * live under the HUD while the cells live under the board, so positions pass through world space
 * and sizes are matched by the ratio of the two scales. `GuideProp` borrows the hand and the text
 * box from `Guide`, which must set both pointers before `exe` or `clear`. A tap goes back through
 * `Guide::act`, which clears the parts.
 */
#include "GameMt/view/guide/GuideParts.h"

#include <glm/geometric.hpp>

#include "Engine/ui/Dimmer.h"
#include "GameMt/Ui/UiHighLight.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/guide/Guide.h"

namespace GameMt {

namespace {

/// How much larger a unit of the board is drawn than a unit of `node`.
float boardScaleIn(const Engine::NodeRef& node) {
    // The length of a world matrix's first column is the node's horizontal scale. A board at 0.5
    // and a node at 0.25 give 2; a missing board or a zero scale gives 1.
    const Engine::NodeRef& board = MapNode::ins().root;
    if (!board) return 1.0f;
    const float own = glm::length(Engine::Vec3(node->worldMatrix()[0]));
    return own > 0 ? glm::length(Engine::Vec3(board->worldMatrix()[0])) / own : 1.0f;
}

} // namespace

std::optional<Engine::Vec3> GuideCell::worldPos(Coord coord) {
    const Cell* cell = MapHelper::getCell(coord);
    if (!cell) return std::nullopt;
    // The view's own position comes first; a cell without a view is placed from its stored board
    // position instead.
    if (cell->presentation.root) return cell->presentation.root->worldPosition();
    const Engine::NodeRef& board = MapNode::ins().root;
    if (!board) return std::nullopt;
    return board->toWorld(cell->presentation.localPos);
}

void GuideCellCover::init(const Engine::NodeRef& node) {
    root = node->find("Guide/Cell");
    root->setActive(false);
    bg = root->find("bg");
    bg->setActive(true);
    maskPrefab = root->find("mask");
    maskPrefab->setActive(false);
}

void GuideCellCover::exe(const std::vector<Coord>& coords) {
    if (coords.empty()) return;
    root->setActive(true);
    bg->setActive(true);
    const Engine::Ref<Engine::Dimmer> dark = bg->tryGet<Engine::Dimmer>();
    const float scale = boardScaleIn(root);
    for (const Coord coord : coords) {
        const std::optional<Engine::Vec3> at = GuideCell::worldPos(coord);
        // A coordinate with no position is skipped, and the other cells still get their holes.
        if (!at) continue;
        const Engine::NodeRef hole = maskPrefab->copy(root);
        hole->name = HoleName;
        hole->setActive(true);
        hole->moveToBack();
        hole->setScale(scale);
        hole->setWorldPosition(*at);
        // The dimmer is told of each hole node, so its list has to be emptied whenever the nodes
        // are destroyed, as `clear` does.
        if (dark) dark->holes.push_back(hole);
    }
}

void GuideCellCover::clear() {
    if (!root) return;
    // Counts down, since each removal shifts the children behind it.
    for (int i = root->childCount() - 1; i >= 0; --i) {
        const Engine::NodeRef child = root->child(i);
        if (child->name == HoleName) child->detachAndDestroy();
    }
    if (const auto dark = bg->tryGet<Engine::Dimmer>()) dark->holes.clear();
    bg->setActive(false);
}

void GuideCellAnim::init(const Engine::NodeRef& node) {
    root = node->find("Guide/Anim");
    root->setActive(false);
}

void GuideCellAnim::exe(const std::string& id, Coord coord) {
    if (id.empty()) return;
    // Playing activates the root and placing may hide it again when the cell has no position, so
    // `setPostion` has to come second.
    play(id);
    setPostion(coord);
}

void GuideCellAnim::play(const std::string& id) {
    root->setActive(true);
    for (const Engine::NodeRef& child : root->children()) {
        child->setActive(false);
        // An earlier animation may have left a child off its origin; zeroing it puts the hand
        // where the root is placed.
        child->setPosition(Engine::Vec3(0.0f));
    }
    if (const Engine::NodeRef chosen = root->tryFind(id)) chosen->setActive(true);
}

void GuideCellAnim::setPostion(Coord coord) {
    const std::optional<Engine::Vec3> at = GuideCell::worldPos(coord);
    if (!at) return root->setActive(false);
    // The scale is set relative to the parent, so the parent is what the board is measured
    // against.
    root->setScale(boardScaleIn(root->parent()));
    root->setWorldPosition(*at);
}

void GuideCellAnim::clear() {
    if (root) root->setActive(false);
}

void GuideDescription::init(const Engine::NodeRef& node) {
    root = node->find("Descr");
    root->setActive(false);
    txt = root->find("Text")->firstBelow<Engine::Text>();
}

void GuideDescription::show(const std::string& str, Coord coord, Engine::Vec3 offset) {
    if (str.empty()) return;
    const std::optional<Engine::Vec3> at = GuideCell::worldPos(coord);
    if (!at) return;
    // The offset is added after the conversion and so counts in the parent's units, not the
    // board's.
    root->setPosition(root->parent()->toLocal(*at) + offset);
    root->setActive(true);
    if (txt) txt->setText(str);
}

void GuideDescription::clear() {
    if (root) root->setActive(false);
}

void GuideProp::init(const Engine::NodeRef& node) { propDescrPos = node->find("PropDescrPos"); }

void GuideProp::exe(int idx, const std::string& str) {
    if (idx < 0) return;
    const std::vector<Ui::UiPropButton*>& buttons = Ui::UiMain::ins().propButtons;
    // An index past the last button gives no button: the highlight and the hand are left out, but
    // the text still shows.
    const Engine::NodeRef button =
        idx < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(idx)]->buttonRoot() : nullptr;
    if (button) {
        Ui::UiHighLightCtrl::ins().add(button, true);
        Ui::UiHighLightCtrl::ins().showFade(true);
        anim->play(IndicatorAnim);
        // The rise is added in the space of the button's parent, then carried through world space
        // into that of the hand's parent.
        const Engine::Vec3 above = button->parent()->toWorld(button->position() + Engine::Vec3(0, IndicatorRise, 0));
        // A cell step may have left the board's scale on the shared hand.
        anim->root->setScale(1.0f);
        anim->root->setPosition(anim->root->parent()->toLocal(above));
    }
    if (description->txt) description->txt->setText(str);
    description->root->setWorldPosition(propDescrPos->worldPosition());
    description->root->setActive(true);
}

void GuideProp::clear() {
    Ui::UiHighLightCtrl::ins().recover();
    anim->clear();
    description->clear();
}

void GuideClickClear::init(const Engine::NodeRef& node) {
    root = node->find("Click");
    root->onClick([this] { onClick(); });
}

void GuideClickClear::onClick() {
    // Hidden first, so the button takes no further taps until a later step turns it on again.
    root->setActive(false);
    Guide::ins().act();
}

} // namespace GameMt
