// A small restaurant of the test's own: a hall over a kitchen, a street of sales spots, and the tables, counters,
// devices and people that a test puts in it, on the shipped tables and strings.
#pragma once

#include <string>

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/world/WalkFixture.h"
#include "GameSim/world/roles/Role.h"

class StaffFixture : public WalkFixture {
protected:
    StaffFixture();
    ~StaffFixture() override;

    /// Out of the pool, in the world at the cell, its AI on but not yet ticked.
    GameSim::Role& place(const std::string& id, Engine::Vec2i coord);
    /// With a seat on either side, 4 and 8.
    GameSim::Article& table(Engine::Vec2i coord);
    /// A counter facing `orientation`, with its two slots free.
    GameSim::Article& counter(Engine::Vec2i coord, int orientation);
    /// A device that cooks one dish of `seconds` for as long as the test lets it.
    GameSim::Article& device(Engine::Vec2i coord);
    void startCooking(GameSim::Article& device, float seconds);
    GameSim::Ref<GameSim::Food> dish(GameSim::Article& counter, int slot, const std::string& foodId);
    /// Somebody sitting at the seat, in `state`, having ordered `foodId`.
    GameSim::Role& seat(GameSim::Article& table, int orien, GameSim::ComDine::State state,
                        const std::string& foodId = "001");

    static Engine::Vec2i cellOf(const GameSim::Role& role);
    static Engine::Vec2i cellOf(Engine::Vec3 pos);
    static int stateOf(const GameSim::Role& role) { return role.data.ai.state; }
    /// The walk trail's marks laid so far.
    static int trailMarks();
};
