// The engine's own side of the tree: who owns the roots, which components update, and what dies at the frame's end.
#pragma once

#include <string>
#include <vector>

#include "Engine/scene/Node.h"

namespace Engine {

class NodeStore {
public:
    static NodeStore& get();

    /// A root outside every scene, which is never shown or updated.
    static NodeRef createTemplateRoot(std::string name);
    static void keepAcrossScenes(Node& root) { root.keptAcrossScenes = true; }

    void updateComponents(float seconds);
    /// Carries out the destructions asked for, and those that they lead to.
    void flushDestroyed();
    void destroyRoots(bool includeKept);

    std::vector<Node*> sceneRoots;

private:
    friend class Component;
    friend class Node;

    struct Updater {
        Ref<Component> component;
        bool started = false;
    };

    void removeComponents();
    void removeNodes();

    std::vector<Node*> templateRoots;
    std::vector<Updater> updaters;
    std::vector<NodeRef> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    int liveNodes = 0;
};

} // namespace Engine
