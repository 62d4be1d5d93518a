// The scene tree: a node has a 3D transform, a rectangle, children and components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// What stays the same when a node changes its parent.
enum class Keep { Local, World };

/// World space is in canvas units, with the origin at the centre of the screen.
class Node final : public Object {
public:
    /// A new node under `parent`, or a new root of the active scene.
    static NodeRef create(std::string name, const NodeRef& parent = {});
    Node(const Node&) = delete;
    ~Node() override;

    /// A deep copy of a template or a live node, with the same name, under `parent` or as a root of the scene.
    NodeRef copy(const NodeRef& parent = {}) const;
    /// Takes effect at the end of the frame; until then the subtree works but is neither drawn nor hit.
    void destroy();
    void destroyChildren();
    /// Takes the node out of its parent's children at once; it is destroyed at the end of the frame.
    void detachAndDestroy();
    bool isDestroyed() const;

    std::string name;
    /// "Canvas/Ui/Border".
    std::string path() const;

    // Tree.
    NodeRef parent() const { return parentNode; }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<NodeRef> children() const;
    int childCount() const { return static_cast<int>(childNodes.size()); }
    NodeRef child(int index) const;
    /// The descendant at a path such as "sv/Viewport/Content", active or not. Throws, naming it, when there is none.
    NodeRef find(std::string_view relativePath) const;
    NodeRef tryFind(std::string_view relativePath) const;
    /// The shallowest node of this name at or below this one, or none.
    NodeRef search(std::string_view wanted) const;
    bool isInside(const Node& ancestor) const;
    /// Becomes the last child of `newParent`, or a root. Under its present parent it stays where it is.
    void setParent(const NodeRef& newParent, Keep keep = Keep::Local);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// Last among its siblings: drawn above them.
    void moveToFront();
    void moveToBack() { setSiblingIndex(0); }

    // Activity.
    bool isActive() const { return active; }
    void setActive(bool value);
    /// Active, under active ancestors, and in a scene rather than a template.
    bool isShown() const { return shown; }

    // Transform. Local values are relative to the parent's pivot.
    Vec3 position() const;
    void setPosition(Vec3 value);
    /// Keeps z.
    void setPosition(Vec2 value);
    void setX(float x);
    void setY(float y);
    void setZ(float z);
    /// Euler angles as they were set: they are not wrapped.
    Vec3 rotation() const { return localRotation; }
    void setRotation(Vec3 degrees);
    /// Turns about z alone, anticlockwise.
    void setAngle(float degrees) { setRotation({0, 0, degrees}); }
    Vec3 scale() const { return localScale; }
    void setScale(Vec3 value);
    void setScale(float value) { setScale(Vec3(value)); }

    const Mat4& worldMatrix() const;
    Vec3 worldPosition() const { return Vec3(worldMatrix()[3]); }
    void setWorldPosition(Vec3 value);
    Vec3 toWorld(Vec3 local) const { return transformPoint(worldMatrix(), local); }
    Vec3 toLocal(Vec3 world) const;
    Vec2 toLocal(Vec2 world) const { return Vec2(toLocal(Vec3(world, 0))); }

    // Rectangle. A node that was given no size has an empty one at its origin.
    /// In the node's own space.
    const Rect& rect() const;
    /// The upright box around the rectangle in world space.
    Rect worldRect() const;
    Vec2 size() const { return rect().size(); }
    void setSize(Vec2 value);
    Vec2 pivot() const { return pivotPoint; }
    void setPivot(Vec2 value);
    /// Fractions of the parent's rectangle. Where they differ, the node stretches with its parent.
    void setAnchors(Vec2 min, Vec2 max);
    /// Covers the parent's rectangle, less `margins`.
    void stretch(Insets margins = {});
    /// The pivot's distance from its anchor point.
    Vec2 anchoredPosition() const { return Vec2(offset); }
    void setAnchoredPosition(Vec2 value);
    /// The size beyond what the anchors span.
    Vec2 sizeDelta() const { return extent; }
    void setSizeDelta(Vec2 value);

    // How the subtree is drawn and hit.
    /// Group alpha: multiplies everything drawn at and below this node.
    float alpha = 1;
    /// The rectangle takes the pointer, so that nothing under it does. Pointer handlers switch it on.
    bool hit = false;
    /// When false, the pointer passes through the whole subtree.
    bool blocksPointer = true;
    /// The subtree is drawn and hit only inside `worldRect()`.
    bool clip = false;
    /// Children are drawn from the largest local z to the smallest, not in sibling order. A child that is
    /// itself sorted and has no components is a mere group: its children take part in this order by their summed z.
    bool sortByZ = false;

    // Components.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`. Throws, naming the node, when there is none.
    template <class T>
    Ref<T> get() const {
        T* found = peek<T>();
        if (!found) throwMissing(typeid(T));
        return found;
    }
    template <class T>
    Ref<T> tryGet() const {
        return peek<T>();
    }
    template <class T>
    Ref<T> getOrAdd() {
        T* found = peek<T>();
        return found ? Ref<T>(found) : add<T>();
    }
    /// `find(relativePath)->get<T>()`.
    template <class T>
    Ref<T> get(std::string_view relativePath) const {
        return find(relativePath)->template get<T>();
    }
    /// Every `T` at and below this node, depth first; inactive descendants count only when asked for.
    template <class T>
    std::vector<Ref<T>> allBelow(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        walk(includeInactive, [&](const Node& below) {
            if (T* component = below.peek<T>()) found.emplace_back(component);
        });
        return found;
    }
    /// The first `T` at or below this node, active or not, or none.
    template <class T>
    Ref<T> firstBelow() const {
        auto found = allBelow<T>(true);
        return found.empty() ? nullptr : found.front();
    }

    /// Adds a listener to the node's button, giving it a button when it has none. Returns the listener's id.
    int onClick(Action listener);

    // For the engine's own walks, which do not change the tree.
    template <class T>
    T* peek() const {
        for (const auto& component : attached)
            if (T* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
    Component* attach(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> components() const { return attached; }
    std::span<Node* const> childSpan() const { return childNodes; }
    Node* parentPtr() const { return parentNode; }
    /// Appends the children that are drawn to `out`, in drawing order.
    void appendDrawOrder(std::vector<Node*>& out) const;
    void walk(bool includeInactive, const std::function<void(const Node&)>& visit) const;
    /// Nodes alive in scenes, templates not counted.
    static int liveCount();

private:
    friend class Component;
    friend class NodeStore;

    Node() = default;
    [[noreturn]] void throwMissing(const std::type_info& type) const;
    Node* copyUnder(Node* newParent) const;
    std::vector<Node*>& siblings() const;
    void link(Node* newParent);
    void unlink();
    void refreshShown();
    void collectShownChanges(std::vector<Ref<Component>>& changed);
    void placeInWorld(const Mat4& world, Vec2 formerSize);
    Rect parentRect() const;
    Vec2 anchorPoint() const;
    void invalidateMatrix();
    void invalidateRect();

    Node* parentNode = nullptr;
    std::vector<Node*> childNodes;
    std::vector<std::unique_ptr<Component>> attached;

    Vec3 offset{0};
    Vec3 localRotation{0};
    Vec3 localScale{1};
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivotPoint{0.5f}, extent{0};
    mutable Rect cachedRect;
    mutable Mat4 cachedWorld{1};
    mutable bool rectStale = true;
    mutable bool worldStale = true;

    bool active = true;
    bool shown = false;
    bool doomed = false;
    bool isTemplate = false;
    bool keptAcrossScenes = false;
};

} // namespace Engine
