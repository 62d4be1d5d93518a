// What can be attached to a node: a picture, a button, a hook, or a whole panel of the game.
#pragma once

#include <memory>

#include "Engine/core/Ref.h"

namespace Engine {

class DrawList;
class Element;
class Node;
using NodeRef = Ref<Node>;

/// Owned by its node and destroyed with it. Every hook runs guarded: an exception is logged and ends that call.
class Component : public Object {
public:
    /// The owner; set before `onAttach`.
    NodeRef node() const;

    /// A disabled component is not drawn, updated or sent pointer events.
    bool enabled = true;

    /// Takes this component off its node at the end of the frame.
    void remove();

    /// Right after the component is put on a node, a copy's included.
    virtual void onAttach() {}
    /// Reads the attributes and children of its element in a template; the node's children exist already.
    virtual void load(const Element&) {}
    /// Once, before the first `update`, in the first frame in which the node is shown. Needs `runEveryFrame`.
    virtual void start() {}
    /// Every frame in which the node is shown. Needs `runEveryFrame`.
    virtual void update(float /*seconds*/) {}
    /// The node became shown (`Node::isShown`), or stopped being so. Not called for the state it is attached in.
    virtual void onShow() {}
    virtual void onHide() {}
    /// At the end of the frame in which it was destroyed, while the whole subtree can still be used.
    virtual void onDestroy() {}
    /// Called in tree order, before the node's children are drawn.
    virtual void draw(DrawList&) {}
    /// What a copy of the node gets. By default nothing: panels and hooks are not copied. See `Copyable`.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

protected:
    /// Ask for `start` and `update`, usually from `onAttach`. Components update in the order they asked.
    void runEveryFrame();
    /// The owner without the cost of a handle.
    Node& owner() const { return *ownerNode; }

private:
    friend class Node;
    Node* ownerNode = nullptr;
};

/// Base of a component that is copied with its node, as everything that stands in a template must be.
template <class Self, class Base = Component>
class Copyable : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

} // namespace Engine
