/*
 * Sizes flow from the leaves up: a fitter or layout may resize its node, and the layout of the
 * parent then reads that size. Both component types enter their node in one shared list when
 * attached; `rebuildShown` goes through that list by depth, while `rebuild` walks a subtree at
 * once. A layout measures its children, resizes its own node if asked to, and then places them
 * cell by cell.
 */
#include "Engine/ui/Layout.h"

#include <algorithm>

#include "Engine/scene/NodeBuilder.h"
#include "Engine/ui/Graphic.h"

namespace Engine {

namespace {

/// Every node that has a layout or a fitter.
std::vector<NodeRef> arrangedNodes;

int depthOf(const Node& node) { return node.parentPtr() ? 1 + depthOf(*node.parentPtr()) : 0; }

// The fitter goes first because a layout on the same node reads the node's size for spare room and
// grid columns.
void arrangeNode(const Node& node) {
    if (auto* fitter = node.peek<Fitter>(); fitter && fitter->enabled) fitter->arrange();
    if (auto* layout = node.peek<Layout>(); layout && layout->enabled) layout->arrange();
}

void readFit(const Element& element, bool& width, bool& height) {
    // The index of the choice serves as a bit mask: 1 is width, 2 is height, 3 is both, so the
    // order of the names matters.
    const int sides = element.choice("fit", {"none", "width", "height", "both"}, 0);
    width = sides & 1;
    height = sides & 2;
}

/// Puts the child's rectangle at `fraction` of the spare room in `cell`.
void place(Node& child, const Rect& cell, Vec2 fraction) {
    // A child 40 wide in a cell 100 wide at fraction 0.5 starts 30 from the cell's left.
    // Subtracting `rect().min` turns that corner into a position, wherever the child's origin
    // lies.
    child.setPosition(cell.min + (cell.size() - child.size()) * fraction - child.rect().min);
}

} // namespace

void Layout::rebuild(const NodeRef& root) {
    for (const NodeRef& child : root->children()) rebuild(child);
    arrangeNode(*root);
}

void Layout::rebuildShown() {
    std::erase_if(arrangedNodes, [](const NodeRef& node) { return !node; });
    std::vector<std::pair<int, const Node*>> shown;
    for (const NodeRef& node : arrangedNodes)
        if (node->isShown()) shown.emplace_back(depthOf(*node), node.ptr());
    // From the inside out: a parent needs the sizes of its children.
    std::ranges::stable_sort(shown, std::greater(), &std::pair<int, const Node*>::first);
    for (const auto& [depth, node] : shown) arrangeNode(*node);
}

void Layout::onAttach() { arrangedNodes.push_back(node()); }

void Layout::load(const Element& element) {
    flow = element.choice("flow", {"row", "column", "grid"}, Flow::Row);
    gap = element.vec2("gap");
    padding = element.insets("padding");
    align = readFraction(element, "justify", Vec2(0.5f));
    columns = element.integer("columns");
    minSize = element.vec2("minSize");
    readFit(element, fitWidth, fitHeight);
}

void Layout::arrange() {
    std::vector<Node*> items;
    owner().appendDrawOrder(items);
    std::erase_if(items, [](const Node* item) { return item->peek<LayoutIgnore>(); });
    const Vec2 padLow{padding.left, padding.bottom}, padHigh{padding.right, padding.top};

    Vec2 largest{0}, sum{0};
    for (const Node* item : items) {
        largest = glm::max(largest, item->size());
        sum += item->size();
    }
    // A row of n cells has n - 1 gaps, so one gap is added to the room before dividing: 320 units
    // with cells of 100 and gaps of 10 give 330 / 110 = 3. The lower bound of 1 prevents a
    // division by zero.
    const int count = static_cast<int>(items.size());
    const int fitting =
        static_cast<int>((owner().size().x - padLow.x - padHigh.x + gap.x) / std::max(largest.x + gap.x, 1.0f));
    const int perRow = flow == Flow::Row      ? count
                       : flow == Flow::Column ? 1
                                              : std::max(columns > 0 ? columns : fitting, 1);
    // Rows are rounded up: 7 items at 3 per row give (7 + 2) / 3 = 3. An empty row layout has
    // `perRow` 0, hence the test for no items before the division.
    const Vec2 cells(perRow, count == 0 ? 0 : (count + perRow - 1) / perRow);

    Vec2 block = largest * cells;
    if (flow == Flow::Row) block.x = sum.x;
    if (flow == Flow::Column) block.y = sum.y;
    block += gap * glm::max(cells - 1.0f, Vec2(0));

    const Vec2 wanted = glm::max(block + padLow + padHigh, minSize);
    if (fitWidth || fitHeight)
        owner().setSize({fitWidth ? wanted.x : owner().size().x, fitHeight ? wanted.y : owner().size().y});

    const Rect room{owner().rect().min + padLow, owner().rect().max - padHigh};
    // Y runs upwards, so the block's lower left corner is found first and then raised by its
    // height. `room` is read after `setSize`, so it already has the fitted size.
    const Vec2 topLeft = room.min + (room.size() - block) * align + Vec2(0, block.y);
    Vec2 corner = topLeft;
    for (int i = 0; i < count; ++i) {
        Node& item = *items[static_cast<size_t>(i)];
        const Vec2 cell(flow == Flow::Row ? item.size().x : largest.x,
                        flow == Flow::Column ? item.size().y : largest.y);
        place(item, {corner - Vec2(0, cell.y), corner + Vec2(cell.x, 0)}, flow == Flow::Grid ? Vec2(0.5f) : align);
        corner = (i + 1) % perRow == 0 ? Vec2(topLeft.x, corner.y - cell.y - gap.y) : corner + Vec2(cell.x + gap.x, 0);
    }
}

void Fitter::onAttach() { arrangedNodes.push_back(node()); }

void Fitter::load(const Element& element) {
    readFit(element, fitWidth, fitHeight);
    maxWidth = element.number("maxWidth");
}

void Fitter::arrange() {
    const Graphic* graphic = owner().peek<Graphic>();
    if (!graphic) return;
    Vec2 size = owner().size();
    if (fitWidth) {
        const float natural = graphic->preferredSize().x;
        size.x = maxWidth > 0 ? std::min(natural, maxWidth) : natural;
        // The width is applied before the height is asked for, because a text's preferred height
        // depends on its node's current width.
        owner().setSize(size);
    }
    if (fitHeight) owner().setSize({size.x, graphic->preferredSize().y});
}

} // namespace Engine
