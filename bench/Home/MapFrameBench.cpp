// What a frame of the world map costs when it is drawn, GL and all: the scene "Home" with its border, on a small
// phone's screen, the camera riding a section's path as a brisk drag would. Each frame is stepped, drawn and read
// back, which waits for the renderer to finish it. Run with SDL_VIDEODRIVER=offscreen for the software renderer.
#include <benchmark/benchmark.h>

#include <optional>

#include "BenchGame.h"
#include "Engine/platform/App.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Canvas.h"
#include "Home/path/PathMove.h"
#include "Home/section/Section.h"

using namespace Engine;

namespace {

/// The screen the map must hold its pace on.
constexpr Vec2i SmallPhone{540, 960};
/// Path length the camera moves each frame.
constexpr float Stride = 1;

class MapInView {
public:
    MapInView() {
        Play::Driver& game = benchGame();
        Scenes::load("Home");
        game.wait(1);
        scene = Scenes::active();
    }

    /// False when the table has no such section.
    bool show(size_t section) {
        if (section >= Home::SectionDataMgr::ins().data.size()) return false;
        if (shown == section) return true;
        Home::SectionInit::setCurrent(Home::SectionDataMgr::ins().data.at(section));
        shown = section;
        at = 0;
        return true;
    }

    /// The camera at its next stop along the path, back to the start after the last; true when it went back.
    bool ride() {
        at += Stride;
        const bool back = at > Home::PathMoveCtrl::maxLen();
        if (back) at = 0;
        Home::PathMoveCtrl::position(at);
        return back;
    }

    bool standing() const { return scene && Scenes::active() == scene; }

private:
    Ref<Object> scene;
    std::optional<size_t> shown;
    float at = 0;
};

MapInView& mapInView() {
    static std::optional<MapInView> view;
    if (!view || !view->standing()) view.emplace();
    return *view;
}

void MapFrameDrawn(benchmark::State& state) {
    // The shared game sets its own screen when it starts, so it must be there first.
    MapInView& view = mapInView();
    const Vec2i screen = Screen::pixelSize();
    Screen::setPixelSize(SmallPhone);
    if (!view.show(static_cast<size_t>(state.range(0)))) {
        Screen::setPixelSize(screen);
        return state.SkipWithError("the section table has no such section");
    }
    for (auto _ : state) {
        view.ride();
        App::step(Play::Driver::FrameSeconds);
        benchmark::DoNotOptimize(Renderer::takeShot());
    }
    // The busiest view of the whole ride, counted apart so that the frames above are built once each.
    Renderer::Stats most;
    while (!view.ride()) {
        const Renderer::Stats drawn = Renderer::buildDrawList();
        most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
        most.triangles = std::max(most.triangles, drawn.triangles);
    }
    Screen::setPixelSize(screen);
    state.counters["draw_calls_most"] = most.drawCalls;
    state.counters["triangles_most"] = most.triangles;
}
BENCHMARK(MapFrameDrawn)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
