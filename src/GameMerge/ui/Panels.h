// How the merge board's popups are made: each is a component on its own copy of its template.
#pragma once

#include "Engine/Engine.h"

namespace GameMerge {

/// A copy of `Panel::TemplatePath` under `parent`, carrying the panel, bound by its `init`.
template <class Panel>
Engine::Ref<Panel> createPanel(const Engine::NodeRef& parent) {
    const Engine::NodeRef node = Engine::Templates::instantiate(Panel::TemplatePath, parent);
    Engine::Ref<Panel> panel = node->add<Panel>();
    panel->init(node);
    return panel;
}

} // namespace GameMerge
