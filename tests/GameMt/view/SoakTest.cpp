// Hundreds of moves on each small level, random and sensible, taps on special pieces among them: the board never
// hangs, and every piece stays in one place with its view on its cell.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>

#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/move/TilePlace.h"
#include "play/bots/GameBot.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt;

namespace {

/// Moves on each level: twenty levels make ten thousand.
constexpr int MovesPerLevel = 500;
/// A move whose flow has not come to rest by then has hung.
constexpr double HangSeconds = 60;
/// A view this close to its cell, in board units, looks as if it stands on it: under 3 % of a tile.
constexpr float PlaceTolerance = 0.01f;
/// Of ten moves, this many are taps on a special piece, and this many swipes that match; the rest are any swipe.
constexpr int TapsInTen = 1;
constexpr int MatchesInTen = 5;

bool levelOver() { return GameRet::ins().ret != GameRetType::None || PlayerMgr::ins().local.step.current <= 0; }

/// The faults of the board at rest, one line each.
std::vector<std::string> faultsOfBoard() {
    std::vector<std::string> faults;
    std::map<const Entity*, int> places;
    const auto viewOnCell = [&](const Entity& entity, const Cell& cell, bool mainPiece) {
        const NodeRef& view = entity.presentation.root;
        if (!view) return;
        if (!view->isShown())
            return faults.push_back(fmt::format("{} at {},{} is hidden", entity.kindId, cell.coord.x, cell.coord.y));
        const auto fault = [&](std::string_view what) {
            faults.push_back(fmt::format("{} at {},{} {}", entity.kindId, cell.coord.x, cell.coord.y, what));
        };
        // A view still inside an emitter's window has not been handed back to the board.
        if (mainPiece && view->parent() != MapNode::ins().entityLayer0) fault("is not in the piece layer");
        const float off = glm::distance(Vec2(view->position()), Vec2(view->parent()->toLocal(TilePlace::world(cell))));
        if (off > PlaceTolerance) fault(fmt::format("stands {:.3f} away", off));
        if (const NodeRef& picture = entity.presentation.main;
            picture && glm::length(Vec2(picture->position())) > PlaceTolerance)
            fault(fmt::format("is still jolted {:.3f} off", glm::length(Vec2(picture->position()))));
    };
    MapTraversal::allCells([&](Cell& cell) {
        const auto where = [&] { return fmt::format("{},{}", cell.coord.x, cell.coord.y); };
        if (const Entity* entity = cell.entity) {
            ++places[entity];
            const bool inBlock = entity->cellsExpanded &&
                                 std::ranges::find(*entity->cellsExpanded, &cell) != entity->cellsExpanded->end();
            if (entity->cell != &cell && !inBlock)
                faults.push_back(fmt::format("{} in {} thinks it is elsewhere", entity->kindId, where()));
            // A coalition's parts stay in their cells as they die, until the last one takes the whole group down.
            if (entity->life.isDead() && !entity->coalition)
                faults.push_back(fmt::format("dead {} left in {}", entity->kindId, where()));
            // A 2 x 2 piece is drawn over its whole block, and never moves.
            if (entity->cell == &cell && !entity->cellsExpanded && entity->life.isAlive())
                viewOnCell(*entity, cell, true);
        }
        for (const auto* layer : {&cell.entityLayers, &cell.entityLayersNegative})
            for (const Entity* entity : *layer) {
                ++places[entity];
                if (entity->cell != &cell)
                    faults.push_back(
                        fmt::format("{} in a layer of {} thinks it is elsewhere", entity->kindId, where()));
                viewOnCell(*entity, cell, false);
            }
    });
    for (const auto& [entity, count] : places) {
        const int expected = entity->cellsExpanded ? 4 : 1;
        if (count != expected) faults.push_back(fmt::format("{} stands in {} places", entity->kindId, count));
    }
    for (const auto& [kind, idle] : EntityCache::ins().data)
        for (const Entity* entity : idle)
            if (places.contains(entity)) faults.push_back(fmt::format("{} is on the board and in the pool", kind));
    return faults;
}

/// What stands on the board, cell by cell, to show where a fault was found.
std::string boardText() {
    std::string text;
    MapTraversal::allCells([&](Cell& cell) {
        text += cell.entity ? cell.entity->kindId : "-";
        for (const Entity* entity : cell.entityLayers) text += "^" + entity->kindId;
        for (const Entity* entity : cell.entityLayersNegative) text += "_" + entity->kindId;
        text += cell.coord.x == 10 ? '\n' : ' ';
    });
    return text;
}

class SoakTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void restartLevel() {
        Param::ins().id = GetParam();
        Scenes::load("Game");
        // The last level's board takes input until the scenes swap at the end of the frame.
        game->frame();
        ASSERT_TRUE(game->waitUntil(Play::boardTakesInput, HangSeconds)) << "the level did not start";
    }

    /// One move, a tap or a swipe, chosen by the driver's own chance so that the game's is left alone.
    void move() {
        Random& chance = game->random();
        const Play::SeenBoard seen = Play::seeBoard();
        Play::GameBot bot;
        const int roll = chance.range(0, 10);
        if (roll < TapsInTen) {
            std::vector<Vec2i> specials;
            for (int y = 0; y < seen.height; ++y)
                for (int x = 0; x < seen.width; ++x)
                    if (seen.at({x, y})->special) specials.push_back({x, y});
            if (!specials.empty()) return game->tap(*bot.cellCenter(chance.pick(specials)));
        }
        if (roll < TapsInTen + MatchesInTen) {
            std::vector<Play::Swipe> swipes = Play::weighSwipes(seen);
            if (!swipes.empty()) {
                const Play::Swipe& swipe = chance.pick(swipes);
                return game->drag(*bot.cellCenter(swipe.from), *bot.cellCenter(swipe.to));
            }
        }
        std::vector<std::pair<Vec2i, Vec2i>> pairs;
        for (int y = 0; y < seen.height; ++y)
            for (int x = 0; x < seen.width; ++x)
                for (const Vec2i side : {Vec2i{1, 0}, Vec2i{0, 1}}) {
                    const Play::SeenBoard::Piece *a = seen.at({x, y}), *b = seen.at(Vec2i{x, y} + side);
                    if (a && b && !a->kind.empty() && !b->kind.empty())
                        pairs.emplace_back(Vec2i{x, y}, Vec2i{x, y} + side);
                }
        if (pairs.empty()) return game->wait(Play::Driver::FrameSeconds);
        auto [from, to] = chance.pick(pairs);
        if (chance.range(0, 2) == 1) std::swap(from, to);
        game->drag(*bot.cellCenter(from), *bot.cellCenter(to));
    }

    /// Plays `moves` moves, starting the level again whenever it ends, and checks the board after each.
    void play(int moves) {
        for (int i = 0; i < moves && !HasFatalFailure(); ++i) {
            if (levelOver()) restartLevel();
            move();
            const bool settled = game->waitUntil([] { return Play::boardTakesInput() || levelOver(); }, HangSeconds);
            if (!settled) {
                ADD_FAILURE() << "move " << i << " hung on\n" << boardText();
                break;
            }
            if (!Play::boardTakesInput()) continue;
            // Input comes back only on a board at rest: every view already stands on its cell.
            if (const std::vector<std::string> faults = faultsOfBoard(); !faults.empty()) {
                ADD_FAILURE() << "after move " << i << ": " << testing::PrintToString(faults) << "\n" << boardText();
                break;
            }
        }
    }
};

} // namespace

TEST_P(SoakTest, NeverHangsAndKeepsEveryPieceInOnePlaceWithItsViewOnItsCell) {
    start({}, GetParam());
    ASSERT_TRUE(game->waitUntil(Play::boardTakesInput, HangSeconds)) << "the level did not start";
    play(MovesPerLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SoakTest,
    testing::Values("../level_test/mech_swap", "../level_test/mech_plain", "../level_test/mech_line_bombs",
                    "../level_test/mech_area_bombs", "../level_test/mech_rainbow", "../level_test/mech_flyer",
                    "../level_test/mech_special_swaps", "../level_test/mech_pad", "../level_test/mech_cover",
                    "../level_test/mech_box", "../level_test/mech_lock", "../level_test/mech_collect",
                    "../level_test/mech_big_box", "../level_test/mech_four_cell", "../level_test/mech_color_box",
                    "../level_test/mech_tough_box", "../level_test/mech_emitters", "../level_test/mech_portal",
                    "../level_test/mech_belt", "../level_test/mech_reshuffle", "../level_test/mech_last_move"));
