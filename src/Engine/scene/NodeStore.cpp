/*
 * Runs the components and carries out destruction. Updating walks the list that runEveryFrame
 * fills, while removal is put off: remove() merely queues a component, and flushDestroyed() later
 * tells the doomed ones of their end and frees them. Because the queues hold Refs, something that
 * is already gone shows up as null and is skipped.
 */
#include "Engine/scene/NodeStore.h"

#include <algorithm>
#include <unordered_set>

#include "Engine/core/Log.h"

namespace Engine {

NodeRef Component::node() const { return ownerNode; }

void Component::remove() { NodeStore::get().doomedComponents.emplace_back(this); }

void Component::runEveryFrame() {
    if (!ownerNode->isTemplate) NodeStore::get().updaters.push_back({this});
}

NodeStore& NodeStore::get() {
    // Never destroyed: process-wide game state may still point into the templates while the process exits.
    static auto* const store = new NodeStore;
    return *store;
}

NodeRef NodeStore::createTemplateRoot(std::string name) {
    auto* root = new Node;
    root->name = std::move(name);
    root->isTemplate = true;
    root->link(nullptr);
    return root;
}

void NodeStore::updateComponents(float seconds) {
    // Dead entries go before the loop, so that no index shifts while components run.
    std::erase_if(updaters, [](const Updater& updater) { return !updater.component; });
    // By index: a component that starts may add others, which then run in this same frame.
    for (size_t i = 0; i < updaters.size(); ++i) {
        // This refers to the component and not to its entry, since a start or update may grow
        // `updaters` and move the entries.
        Component& component = *updaters[i].component;
        const auto runs = [&] { return component.enabled && component.node()->isShown(); };
        // A hidden or disabled component starts on the first frame in which it runs. The flag is
        // set before the call, so a start that fails is not repeated. The start may disable or
        // hide the component, hence the second check below.
        if (runs() && !std::exchange(updaters[i].started, true)) Log::guarded("a start", [&] { component.start(); });
        if (runs()) Log::guarded("an update", [&] { component.update(seconds); });
    }
}

void NodeStore::flushDestroyed() {
    while (!doomedComponents.empty() || !doomedNodes.empty()) {
        removeComponents();
        removeNodes();
    }
}

void NodeStore::removeComponents() {
    // The queue is taken away first, because onDestroy may add to it. Those additions wait for the
    // next round of flushDestroyed.
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
        if (!component) continue;
        Log::guarded("a destruction", [&] { component->onDestroy(); });
        auto& attached = component->node()->attached;
        const auto place = std::ranges::find(attached, component.ptr(), &std::unique_ptr<Component>::get);
        // Taken out before the erase, so the destructor runs at the end of this round, when the
        // list is whole again.
        const std::unique_ptr<Component> removed = std::move(*place);
        attached.erase(place);
    }
}

void NodeStore::removeNodes() {
    const std::vector<NodeRef> batch = std::exchange(doomedNodes, {});

    // Everything hears of its end before anything is gone, so a scene's release can still use the scene.
    std::vector<Component*> leaving;
    // A node may be doomed twice, or together with its parent; its components must still hear of
    // it once.
    std::unordered_set<const Node*> seen;
    for (const NodeRef& node : batch) {
        if (!node) continue;
        node->walk(true, [&](const Node& below) {
            if (!seen.insert(&below).second) return;
            for (const auto& component : below.attached) leaving.push_back(component.get());
        });
    }
    for (Component* component : leaving) Log::guarded("a destruction", [&] { component->onDestroy(); });

    for (const NodeRef& node : batch) {
        if (!node) continue;
        node->unlink();
        delete node.ptr();
    }
}

void NodeStore::destroyRoots(bool includeKept) {
    const auto goes = [&](const Node* root) { return includeKept || !root->keptAcrossScenes; };
    // An onDestroy may create new roots, so this repeats until none is left that has to go.
    while (std::ranges::any_of(sceneRoots, goes)) {
        for (Node* root : sceneRoots)
            if (goes(root)) root->destroy();
        flushDestroyed();
    }
}

} // namespace Engine
