// What one busy frame costs the CPU: the fixture scene grown to 2,000 nodes, 500 of them tweening, stepped (update,
// tweens, layout) and turned into a draw list, with no GL.
#include <benchmark/benchmark.h>

#include <optional>

#include "BenchGame.h"
#include "Engine/platform/App.h"
#include "Engine/render/Renderer.h"
#include "Engine/ui/Canvas.h"

using namespace Engine;

namespace {

constexpr int NodeCount = 2000;
constexpr int TweenCount = 500;
constexpr int Columns = 6;
/// Canvas units between the cells of the grid; the rows overlap, as the cards of a busy panel do.
constexpr Vec2 Pitch{118, 16};
constexpr float CellScale = 0.18f;
constexpr float SwayUnits = 6;
constexpr float SwaySeconds = 0.8f;

/// The fixture scene grown busy; it is built again when another benchmark has left for another scene.
class BusyScreen {
public:
    BusyScreen() {
        Play::Driver& game = benchGame();
        if (Scenes::activeName() != "Fixture") {
            Scenes::load("Fixture");
            game.frame();
        }
        fill();
        game.wait(1);
    }

    /// Copies the list's first row, a card with an icon and a text, across the screen until there are enough nodes,
    /// and sets every few a tween that runs as long as the benchmark.
    void fill() {
        const NodeRef row = Scenes::find("Canvas/Ui/List/Viewport/Content/Row1");
        const NodeRef grid = Node::create("Busy", Scenes::find("Canvas/Ui"));
        const Vec2 origin(-Pitch.x * (Columns - 1) / 2, Screen::canvasSize().y / 2 - Pitch.y);
        int tweens = 0;
        for (int cell = 0; Node::liveCount() < NodeCount; ++cell) {
            const NodeRef copy = row->copy(grid);
            copy->setScale(CellScale);
            const int column = cell % Columns, row = cell / Columns;
            copy->setPosition(origin + Vec2(Pitch.x * static_cast<float>(column), -Pitch.y * static_cast<float>(row)));
            if (tweens < TweenCount) {
                moveBy(copy, {SwayUnits, 0, 0}, SwaySeconds).yoyo();
                ++tweens;
            }
        }
        scene = Scenes::active();
    }

    bool standing() const { return scene && Scenes::active() == scene; }

private:
    Ref<Object> scene;
};

void busyScreen() {
    static std::optional<BusyScreen> screen;
    if (!screen || !screen->standing()) screen.emplace();
}

void BusyFrame(benchmark::State& state) {
    busyScreen();
    Renderer::Stats drawn;
    for (auto _ : state) {
        App::step(Play::Driver::FrameSeconds);
        drawn = Renderer::buildDrawList();
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["nodes"] = Node::liveCount();
    state.counters["tweens"] = Tweens::liveCount();
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

void BusyFrameStepOnly(benchmark::State& state) {
    busyScreen();
    for (auto _ : state) App::step(Play::Driver::FrameSeconds);
}
BENCHMARK(BusyFrameStepOnly)->Unit(benchmark::kMillisecond);

void BusyFrameDrawListOnly(benchmark::State& state) {
    busyScreen();
    for (auto _ : state) benchmark::DoNotOptimize(Renderer::buildDrawList());
}
BENCHMARK(BusyFrameDrawListOnly)->Unit(benchmark::kMillisecond);

} // namespace
