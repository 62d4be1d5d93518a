// The node's life and its place in the tree. Its geometry is in NodeTransform.cpp.
#include "Engine/scene/Node.h"

#include <algorithm>
#include <deque>

#include "Engine/core/Log.h"
#include "Engine/scene/NodeStore.h"

namespace Engine {

namespace {

/// A namesake that is on its way out yields to the one that replaces it.
Node* childNamed(const Node& parent, std::string_view name) {
    // The first doomed match is only remembered, and returned if no live one follows.
    Node* found = nullptr;
    for (Node* child : parent.childSpan()) {
        if (child->name != name) continue;
        if (!child->isDestroyed()) return child;
        if (!found) found = child;
    }
    return found;
}

} // namespace

NodeRef Node::create(std::string name, const NodeRef& parent) {
    // A parent that has died is a fault; only an empty handle means "no parent".
    Node* under = parent == nullptr ? nullptr : &*parent;
    // Every node is allocated here and starts out active, so its parent alone decides whether it
    // is shown.
    auto* node = new Node;
    node->name = std::move(name);
    // Must be set before `link`, which uses it to choose between the template roots and the scene
    // roots.
    node->isTemplate = under && under->isTemplate;
    node->link(under);
    node->shown = !under || under->shown;
    if (!node->isTemplate) ++NodeStore::get().liveNodes;
    return node;
}

// Does not take the node off its parent's list; whoever deletes it has to see to that, or a
// dangling pointer stays behind.
Node::~Node() {
    for (Node* child : childNodes) delete child;
    childNodes.clear();
    // Components go in reverse order of attachment. Each leaves the list before its destructor
    // runs, so a search of the node from there cannot find it.
    while (!attached.empty()) {
        const std::unique_ptr<Component> last = std::move(attached.back());
        attached.pop_back();
    }
    if (!isTemplate) --NodeStore::get().liveNodes;
}

NodeRef Node::copy(const NodeRef& parent) const { return copyUnder(parent == nullptr ? nullptr : &*parent); }

Node* Node::copyUnder(Node* newParent) const {
    // When a node is copied under itself, the twin joins `childNodes`; this list, taken earlier,
    // keeps it out of the loop below.
    const std::vector<Node*> originals = childNodes;
    Node* twin = create(name, newParent).ptr();
    twin->active = active;
    // `create` assumed an active node. The correction has to precede the copying of children,
    // since they take `shown` from the twin.
    twin->shown &= active;
    // Plain assignment is enough here: the cached rectangle and matrix of a new node are still
    // marked stale.
    twin->offset = offset;
    twin->localRotation = localRotation;
    twin->localScale = localScale;
    twin->anchorMin = anchorMin;
    twin->anchorMax = anchorMax;
    twin->pivotPoint = pivotPoint;
    twin->extent = extent;
    twin->alpha = alpha;
    twin->hit = hit;
    twin->blocksPointer = blocksPointer;
    twin->clip = clip;
    twin->sortByZ = sortByZ;

    for (const Node* original : originals)
        if (!original->doomed) original->copyUnder(twin);
    // Components follow the children, so `onAttach` finds the copied subtree in place.
    for (const auto& component : attached)
        if (auto clone = component->clone()) twin->attach(std::move(clone));
    return twin;
}

void Node::destroy() {
    // The exchange lets a node into the queue only once, however often it is destroyed.
    if (!std::exchange(doomed, true)) NodeStore::get().doomedNodes.emplace_back(this);
}

void Node::destroyChildren() {
    // `destroy` only marks and queues, so the list being walked does not change.
    for (Node* child : childNodes) child->destroy();
}

void Node::detachAndDestroy() {
    setParent(nullptr);
    destroy();
}

bool Node::isDestroyed() const { return doomed || (parentNode && parentNode->isDestroyed()); }

std::string Node::path() const { return parentNode ? parentNode->path() + "/" + name : name; }

std::vector<NodeRef> Node::children() const { return {childNodes.begin(), childNodes.end()}; }

NodeRef Node::child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(fmt::format("{} has no child {}", path(), index));
    return childNodes[static_cast<size_t>(index)];
}

NodeRef Node::find(std::string_view relativePath) const {
    NodeRef found = tryFind(relativePath);
    if (!found) throw std::out_of_range(fmt::format("{} has no \"{}\"", path(), relativePath));
    return found;
}

NodeRef Node::tryFind(std::string_view relativePath) const {
    const size_t slash = relativePath.find('/');
    // Each step settles on one child and never backtracks: for "a/b" with two live children named
    // "a", only the first is searched for "b".
    Node* next = childNamed(*this, relativePath.substr(0, slash));
    return next && slash != std::string_view::npos ? next->tryFind(relativePath.substr(slash + 1)) : next;
}

NodeRef Node::search(std::string_view wanted) const {
    // Breadth first: children join the back of the queue, so every node of one depth is tested
    // before any deeper one.
    for (std::deque<const Node*> open{this}; !open.empty(); open.pop_front()) {
        const Node* node = open.front();
        if (node->name == wanted) return const_cast<Node*>(node);
        open.insert(open.end(), node->childNodes.begin(), node->childNodes.end());
    }
    return nullptr;
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parentNode && parentNode->isInside(ancestor));
}

void Node::setParent(const NodeRef& newParent, Keep keep) {
    Node* under = newParent == nullptr ? nullptr : &*newParent;
    if (under == parentNode) return;
    // Both checks come before any change, so a refused move leaves the tree as it was.
    if (under && under->isInside(*this)) throw std::logic_error(path() + " cannot be put inside itself");
    if (under && under->isTemplate != isTemplate) throw std::logic_error(path() + ": a template must be copied first");

    // Matrix and size depend on the present parent, so they are read before the node is unlinked.
    const Mat4 world = worldMatrix();
    const Vec2 formerSize = size();
    unlink();
    link(under);
    invalidateRect();
    if (keep == Keep::World) placeInWorld(world, formerSize);
    // Comes last so that the hooks see the node in its new place.
    refreshShown();
}

std::vector<Node*>& Node::siblings() const {
    if (parentNode) return parentNode->childNodes;
    return isTemplate ? NodeStore::get().templateRoots : NodeStore::get().sceneRoots;
}

void Node::link(Node* newParent) {
    // `siblings` looks at `parentNode`, so it must be set before the push. For the same reason
    // `unlink` has to run while the old parent is still set.
    parentNode = newParent;
    siblings().push_back(this);
}

void Node::unlink() { std::erase(siblings(), this); }

int Node::siblingIndex() const { return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin()); }

void Node::setSiblingIndex(int index) {
    // The index counts the row without this node: moving A to 2 in A B C D gives B C A D.
    // `moveToFront` passes 4 there, which is clamped to 3.
    unlink();
    std::vector<Node*>& row = siblings();
    row.insert(row.begin() + std::clamp(index, 0, static_cast<int>(row.size())), this);
}

void Node::moveToFront() { setSiblingIndex(static_cast<int>(siblings().size())); }

void Node::setActive(bool value) {
    if (std::exchange(active, value) != value) refreshShown();
}

void Node::refreshShown() {
    // Hooks may change the tree, so the affected components are gathered first and called once the
    // walk is over.
    std::vector<Ref<Component>> changed;
    collectShownChanges(changed);
    // A hook may switch this node again; the copy gives all the gathered components the same call.
    const bool nowShown = shown;
    for (const Ref<Component>& component : changed)
        Log::guarded("showing or hiding", [&] { nowShown ? component->onShow() : component->onHide(); });
}

void Node::collectShownChanges(std::vector<Ref<Component>>& changed) {
    const bool nowShown = active && (parentNode ? parentNode->shown : !isTemplate);
    // A node whose state stays the same ends the descent, as its children depend on nothing else
    // above them. The new state is stored before they are visited because they read it.
    if (std::exchange(shown, nowShown) == nowShown) return;
    for (const auto& component : attached) changed.emplace_back(component.get());
    for (Node* child : childNodes) child->collectShownChanges(changed);
}

Component* Node::attach(std::unique_ptr<Component> component) {
    // The plain pointer stays valid if `onAttach` adds further components and the vector moves its
    // elements.
    Component* added = attached.emplace_back(std::move(component)).get();
    added->ownerNode = this;
    added->onAttach();
    return added;
}

void Node::throwMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", path(), typeName(type)));
}

void Node::appendDrawOrder(std::vector<Node*>& out) const {
    // `out` may already hold a caller's nodes; only those added from here on are sorted.
    const auto first = static_cast<ptrdiff_t>(out.size());
    for (Node* child : childNodes) {
        if (!child->active || child->doomed) continue;
        if (sortByZ && child->sortByZ && child->attached.empty())
            child->appendDrawOrder(out);
        else
            out.push_back(child);
    }
    if (!sortByZ) return;

    // A group at z 5 with a child at z 2 gives that child 7, so it is drawn before a sibling at 6.
    const auto depthOf = [this](const Node* node) {
        float z = 0;
        for (; node != this; node = node->parentNode) z += node->offset.z;
        return z;
    };
    // Stable, so that nodes of equal depth keep their sibling order.
    std::ranges::stable_sort(out.begin() + first, out.end(), std::greater(), depthOf);
}

void Node::walk(bool includeInactive, const std::function<void(const Node&)>& visit) const {
    // The starting node is visited even when inactive; an inactive child is skipped with its whole
    // subtree, unless asked for.
    visit(*this);
    for (const Node* child : childNodes)
        if (includeInactive || child->active) child->walk(includeInactive, visit);
}

int Node::liveCount() { return NodeStore::get().liveNodes; }

} // namespace Engine
