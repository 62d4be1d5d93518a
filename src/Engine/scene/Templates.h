// Templates: node trees read from "templates/PATH.xml", kept outside any scene and copied into one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Node.h"

namespace Engine::Templates {

/// The template at a resource path such as "Common/Ui/Dialog". A missing one is logged as an error and yields none.
NodeRef get(std::string_view path);
bool exists(std::string_view path);
/// A copy of the template under `parent`, or as a root. Throws when the template is missing.
NodeRef instantiate(std::string_view path, const NodeRef& parent = {});

/// Builds a scene's roots into the active scene. Throws `ContentError`.
void buildScene(std::string_view name);
/// Builds every shipped template and scene once, outside any scene, and returns the faults found. `visit` sees the
/// root of each template and of each scene's top node as it is built, for checks of what they hold.
std::vector<std::string> checkAll(const std::function<void(const Node& root)>& visit = {});

using ComponentFactory = std::unique_ptr<Component> (*)();
void registerFactory(std::string tag, ComponentFactory factory, std::string impliedBy);

/// Lets content use `<Tag .../>` for a component and `<tag .../>` for a node that carries one.
/// With `impliedBy`, every node that has an attribute of that name gets the component too.
template <class T>
void registerComponent(std::string tag, std::string impliedBy = {}) {
    registerFactory(
        std::move(tag), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, std::move(impliedBy));
}

} // namespace Engine::Templates
