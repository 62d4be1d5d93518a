// What a match-three level costs the CPU: the hint search over a full board, the frames of the heaviest cascade (two
// rainbows swapped together clear the board and set off a full-board bomb), and how fast a level plays undrawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "BenchGame.h"
#include "Engine/platform/App.h"
#include "Engine/render/Renderer.h"
#include "Engine/ui/Canvas.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "play/Script.h"
#include "play/bots/GameBot.h"

using namespace Engine;

namespace {

/// Nine by nine plain pieces with emitters above.
constexpr const char* FullBoardLevel = "022";
/// Two rainbows side by side in its second row from the top.
constexpr const char* RainbowsLevel = "007";
constexpr Vec2i RainbowCells[2] = {{1, 8}, {2, 8}};
/// Long enough for the cascade to end and the board to refill.
constexpr double CascadeSeconds = 6;
/// The level is played until it ends, in steps of this, or for at most that long.
constexpr double PlayChunkSeconds = 1;
constexpr double MostPlaySeconds = 120;
constexpr double StartSeconds = 30;
constexpr double Percentile = 0.99;
/// The screen the drawn level must hold its pace on.
constexpr Vec2i SmallPhone{540, 960};

Play::Driver& startLevel(const std::string& id) {
    Play::Driver& game = benchGame();
    GameMt::Param::ins().id = id;
    Scenes::load("Game");
    game.frame();
    if (!game.waitUntil(Play::boardTakesInput, StartSeconds))
        throw std::runtime_error("level " + id + " did not start");
    return game;
}

/// The worker's whole job after a move: the copy of the board that it searches, and the search.
void HintSearchFullBoard(benchmark::State& state) {
    startLevel(FullBoardLevel);
    size_t hints = 0;
    for (auto _ : state) {
        std::unordered_map<const GameMt::Entity*, GameMt::Entity*> originals;
        const std::unique_ptr<GameMt::Map> board = GameMt::Map::copyMainPieces(originals);
        hints = GameMt::HintCalc::search(*board).size();
        benchmark::DoNotOptimize(hints);
    }
    state.counters["hints"] = static_cast<double>(hints);
}
BENCHMARK(HintSearchFullBoard)->Unit(benchmark::kMillisecond);

/// Every frame of the cascade, stepped and turned into a draw list as a drawn frame is; the counter is the 99th
/// percentile of their CPU times.
void DoubleRainbowCascade(benchmark::State& state) {
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        Play::Driver& game = startLevel(RainbowsLevel);
        const Play::GameBot bot;
        state.ResumeTiming();
        game.drag(*bot.cellCenter(RainbowCells[0]), *bot.cellCenter(RainbowCells[1]));
        for (auto count = std::llround(CascadeSeconds / Play::Driver::FrameSeconds); count > 0; --count) {
            const double before = Play::threadMilliseconds();
            App::step(Play::Driver::FrameSeconds);
            benchmark::DoNotOptimize(Renderer::buildDrawList());
            frames.push_back(Play::threadMilliseconds() - before);
        }
    }
    std::ranges::sort(frames);
    state.counters["frame_ms_p99"] = frames[static_cast<size_t>(Percentile * static_cast<double>(frames.size() - 1))];
    state.counters["frame_ms_max"] = frames.back();
    state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(DoubleRainbowCascade)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The CPU time of every thread of the process, the software renderer's among them.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The same cascade drawn, GL and all, on a small phone's screen, each frame read back, which waits for the renderer to
/// finish it; the counters are the mean wall time of a drawn frame and the mean CPU time of all threads. Run with
/// SDL_VIDEODRIVER=offscreen for the software renderer.
void DoubleRainbowCascadeDrawn(benchmark::State& state) {
    const Vec2i screen = Screen::pixelSize();
    double seconds = 0, cpuSeconds = 0;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Play::Driver& game = startLevel(RainbowsLevel);
        Screen::setPixelSize(SmallPhone);
        const Play::GameBot bot;
        game.drag(*bot.cellCenter(RainbowCells[0]), *bot.cellCenter(RainbowCells[1]));
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = processCpuSeconds();
        for (auto count = std::llround(CascadeSeconds / Play::Driver::FrameSeconds); count > 0; --count, ++frames) {
            App::step(Play::Driver::FrameSeconds);
            benchmark::DoNotOptimize(Renderer::takeShot());
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        cpuSeconds += processCpuSeconds() - cpuBegin;
        Screen::setPixelSize(screen);
    }
    state.counters["frame_ms_mean"] = seconds * 1e3 / static_cast<double>(frames);
    state.counters["frame_cpu_ms_mean"] = cpuSeconds * 1e3 / static_cast<double>(frames);
}
BENCHMARK(DoubleRainbowCascadeDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The level's sensible player at work with nothing drawn, from the start to the end of the level; the counter is game
/// seconds per second of the wall clock.
void UndrawnPlay(benchmark::State& state) {
    double wallSeconds = 0, gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Play::Driver& game = startLevel(FullBoardLevel);
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        for (double played = 0; played < MostPlaySeconds && GameMt::GameRet::ins().ret == GameMt::GameRetType::None;
             played += PlayChunkSeconds) {
            Play::autoplay(game, PlayChunkSeconds);
            gameSeconds += PlayChunkSeconds;
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["times_real_time"] = gameSeconds / wallSeconds;
    state.counters["seconds_played"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(UndrawnPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
