// A restaurant world of the test's own: a walkable map laid from a text grid, loaded and joined as the scene's is.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/scene/WorldNode.h"

#include "Engine/Components.h"
#include "Engine/scene/NodeBuilder.h"
#include "support/GameTest.h"

class WalkFixture : public EngineTest {
protected:
    ~WalkFixture() override {
        GameSim::VertexMgr::ins().clear();
        GameSim::Graph::ins().clear();
    }

    /// Rows from the highest y down, one character a cell from x = `first.x`; the last row is y = `first.y`.
    /// s hall, k kitchen, e street, v sales spot, # obstacle; anything else no tile. It replaces the map laid before.
    void lay(std::string_view rows, Engine::Vec2i first = {0, 0}) {
        GameSim::VertexMgr::ins().clear();
        GameSim::Graph::ins().clear();
        Engine::registerEngineComponents();
        writeData("world.xml", fmt::format(R"(<node><node name="PathFinding"><tileMap first="{},{}"
            legend="s=Shop k=Kitchen e=Empty v=Sales #=Obstacle">{}</tileMap></node></node>)",
                                           first.x, first.y, rows));
        world = Engine::Node::create("World");
        Engine::buildNode(*world, Engine::Markup(data).load(data / "world.xml"));
        GameSim::WorldNode::ins().root = world;
        GameSim::TileMapLoader2::exe();
        GameSim::GraphGen2::exe();
    }

    static GameSim::Vertex& at(int x, int y) {
        GameSim::Vertex* found = GameSim::VertexFind::coord(x, y);
        if (!found) throw std::logic_error(fmt::format("no cell at {},{}", x, y));
        return *found;
    }

    Engine::NodeRef world;
};
