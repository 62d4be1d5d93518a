// Walks over the scene tree, which take in the root and inactive nodes, and emptying a node of its children.
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/scene/Node.h"

namespace Ox {

namespace Traversal {
/// Depth first, the last child first. A visitor that returns false ends the whole walk.
template <class Visitor>
void TraverseDfs(const Engine::NodeRef& root, Visitor&& visit) {
    std::vector<Engine::NodeRef> stack{root};
    while (!stack.empty()) {
        Engine::NodeRef node = std::move(stack.back());
        stack.pop_back();
        if constexpr (std::is_void_v<decltype(visit(node))>) {
            visit(node);
        } else if (!visit(node)) {
            return;
        }
        for (Engine::Node* child : node->childSpan()) stack.emplace_back(child);
    }
}
} // namespace Traversal

namespace Finder {
/// Breadth first, children in order: the shallowest node of that name, or none. An empty root finds none.
inline Engine::NodeRef FindBfs(const Engine::NodeRef& root, std::string_view name) {
    return root ? root->search(name) : nullptr;
}
} // namespace Finder

namespace TransformHelper {
/// From the last child to the first. `parent` has no children when this returns; they die at the end of the
/// frame, as every node does, and are neither drawn nor hit until then.
inline void RemoveAllChildren(const Engine::NodeRef& parent) {
    while (parent->childCount() > 0) parent->child(parent->childCount() - 1)->detachAndDestroy();
}
} // namespace TransformHelper

} // namespace Ox
