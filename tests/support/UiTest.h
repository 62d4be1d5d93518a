// Nodes built from markup under a canvas, and taps on them through real hit testing.
#pragma once

#include <fmt/core.h>

#include "Engine/Components.h"
#include "Engine/core/Markup.h"
#include "Engine/scene/NodeBuilder.h"
#include "Engine/ui/Pointer.h"
#include "support/GameTest.h"

class UiTest : public EngineTest {
protected:
    /// Builds the nodes under a new canvas and returns the canvas.
    Engine::NodeRef build(std::string_view nodes) {
        Engine::registerEngineComponents();
        writeData("ui.xml", fmt::format("<canvas>{}</canvas>", nodes));
        const Engine::NodeRef canvas = Engine::Node::create("Canvas");
        Engine::buildNode(*canvas, Engine::Markup(data).load(data / "ui.xml"));
        return canvas;
    }

    static void tap(Engine::Vec2 at) {
        Engine::Pointer::press(at);
        Engine::Pointer::release(at);
    }
    /// At the middle of the node, wherever it is.
    static void tap(const Engine::NodeRef& node) { tap(node->worldRect().center()); }
    static void drag(Engine::Vec2 from, Engine::Vec2 to) {
        Engine::Pointer::press(from);
        Engine::Pointer::move(to);
        Engine::Pointer::release(to);
    }

    std::string heard;
};
