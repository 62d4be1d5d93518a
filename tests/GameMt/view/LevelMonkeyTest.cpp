#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "Common/scene/SceneChange.h"
#include "Engine/scene/Scenes.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/view/hint/HintCtrl.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt;

namespace {

/// Random taps and drags in stretches; between them the player keeps still and the board must come to rest.
constexpr double StretchSeconds = 20;
constexpr double RestSeconds = 20;
constexpr double SwapBackSeconds = 1;
/// Each run quits straight after a stretch, mid-cascade as often as not, and the next run starts on its saves.
constexpr double RunSeconds = 300;
constexpr int Runs = 2;

/// A level and the seeds of its runs; six of them make an hour of play.
struct Round {
    const char* name;
    const char* level;
    uint64_t seed;
};

void PrintTo(const Round& round, std::ostream* out) { *out << round.level; }

class LevelMonkeyTest : public GameTest, public testing::WithParamInterface<Round> {
protected:
    static bool levelUnderway() {
        return Scenes::activeName() == "Game" && GameRet::ins().ret == GameRetType::None && !Map::ins().data.empty();
    }

    /// Every piece of a resting board stands on its own cell, once a hint's nudge is taken back; a piece's own
    /// bob or squash moves it a few units at most.
    static std::string misplacedPieces() {
        HintCtrl::ins().stop();
        std::string found;
        // Compared in the world, since the tutorial lifts its cells' pieces out of the board's layer.
        const NodeRef& layer = MapNode::ins().entityLayer0;
        MapTraversal::allCells([&found, &layer](Cell& cell) {
            if (!cell.entity || !cell.entity->presentation.root || !cell.presentation.root) return;
            const Vec2 at(cell.entity->presentation.root->worldPosition());
            const Vec2 own(layer->toWorld(cell.presentation.localPos));
            if (glm::distance(at, own) > MapInfo::tileWidthHalf)
                found += fmt::format(" ({},{}) at {:.0f},{:.0f} not {:.0f},{:.0f}", cell.coord.x, cell.coord.y, at.x,
                                     at.y, own.x, own.y);
        });
        return found;
    }

    /// One process, as one session of the game: the reasons it failed, or nothing.
    std::string play(int run) {
        setup.seed = GetParam().seed + static_cast<uint64_t>(run);
        // A folder of its own, which the runs share and the fixture does not hold.
        setup.game.dataFolder = (data / "saves").string();
        setup.game.level = GetParam().level;
        game = std::make_unique<Play::Driver>(setup);
        for (double played = 0; played < RunSeconds; played += StretchSeconds) {
            if (!levelUnderway() && Scenes::activeName() != "Game") {
                // Back in the restaurant, the player opens the level again.
                Param::ins().id = GetParam().level;
                Common::SceneChange::exe("Game");
                if (!game->waitUntil([] { return Scenes::activeName() == "Game"; }, 10))
                    return "the level did not open";
            }
            game->run(fmt::format("monkey {}", StretchSeconds));
            if (played + StretchSeconds >= RunSeconds) break;
            if (!levelUnderway()) continue;
            if (!game->waitUntil([] { return !levelUnderway() || FlowState::ins().isComplete; }, RestSeconds))
                return fmt::format("the board stayed locked after {:.0f} s", played + StretchSeconds);
            // A refused swap goes over and back without a flow.
            game->wait(SwapBackSeconds);
            if (levelUnderway())
                if (const std::string wrong = misplacedPieces(); !wrong.empty())
                    return "pieces off their cells:" + wrong;
        }
        game.reset();
        return {};
    }
};

} // namespace

TEST_P(LevelMonkeyTest, RandomPlayLogsNoErrorAndNeverLeavesTheBoardLocked) {
    for (int run = 0; run < Runs; ++run) {
        const pid_t child = fork();
        if (child == 0) {
            std::string failure;
            try {
                failure = play(run);
            } catch (const std::exception& error) {
                failure = error.what();
            }
            if (!failure.empty()) fmt::print(stderr, "run {}: {}\n", run, failure);
            _exit(failure.empty() ? 0 : 1);
        }
        int status = -1;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(AnHourAcrossLevels, LevelMonkeyTest,
                         testing::Values(Round{"First", "001", 1}, Round{"FirstAgain", "001", 11},
                                         Round{"Guided", "002", 21}, Round{"GuidedAgain", "002", 31},
                                         Round{"Lost", "../level_test/lose", 41},
                                         Round{"Won", "../level_test/win", 51}),
                         [](const testing::TestParamInfo<Round>& info) { return std::string(info.param.name); });
