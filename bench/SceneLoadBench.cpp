// What each scene that a player reaches costs to load: the frame that tears down the scene before it and builds this
// one, its components started, and the next frame, in which what the scene set off on its first frame runs.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "Engine/scene/Scenes.h"
#include "GameMt/rules/Param.h"

using namespace Engine;

namespace {

/// The match-three scene plays the level named here: the busiest board of the campaign.
constexpr const char* BusiestLevel = "022";

void SceneLoad(benchmark::State& state, const char* scene) {
    Play::Driver& game = benchGame();
    GameMt::Param::ins().id = BusiestLevel;
    for (auto _ : state) {
        Scenes::load(scene);
        game.frame();
        game.frame();
        if (Scenes::activeName() != scene) return state.SkipWithError("the scene did not load");
    }
}
BENCHMARK_CAPTURE(SceneLoad, Loading, "Loading")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, GameSim, "GameSim")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, Game, "Game")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, GameMerge, "GameMerge")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, Home, "Home")->Unit(benchmark::kMillisecond);

} // namespace
