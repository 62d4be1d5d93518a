// What the fullest restaurant costs the CPU a frame: every location built to its top grade, run by its staff and
// filled to sixty people who wander the hall, stepped (roles, walks, depth sorting, bubbles, tweens) and turned into a
// draw list, with no GL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "BenchGame.h"
#include "Engine/platform/App.h"
#include "Engine/render/Renderer.h"
#include "Engine/ui/Canvas.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "play/Driver.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr size_t Crowd = 60;
/// The screen the drawn restaurant must hold its pace on.
constexpr Vec2i SmallPhone{540, 960};
/// Long enough for the staff to be at work and the first customers seated.
constexpr double OpeningSeconds = 60;
/// A wanderer whose walks never run out.
constexpr int Endless = -1;

/// Every location at its top grade, every dish on the menu, and a waiter, a chef, a cleaner and a salesperson, on a
/// data folder of its own for as long as the process runs.
class CrowdedRestaurant {
public:
    CrowdedRestaurant() : folder(makeBenchFolder()) {
        fs::copy(fs::path(FIXTURES) / "fullest", folder, fs::copy_options::recursive);
        Play::Setup setup;
        setup.game.scene = "GameSim";
        setup.game.dataFolder = folder.string();
        setup.game.size = Vec2i(1080, 2340);
        driver = std::make_unique<Play::Driver>(setup);
        driver->wait(OpeningSeconds);
        fill();
        driver->wait(1);
    }
    ~CrowdedRestaurant() {
        driver.reset();
        fs::remove_all(folder);
    }

    /// Brings the crowd back to its number: customers who paid have gone.
    static void fill() {
        while (GameSim::RoleMgr::ins().all.size() < Crowd)
            GameSim::RoleCmd::shopRndMove(GameSim::RoleGen::rnd(GameSim::RoleGen::idsStreet), Endless);
    }

private:
    fs::path folder;
    std::unique_ptr<Play::Driver> driver;
};

void CrowdedRestaurantFrame(benchmark::State& state) {
    static const CrowdedRestaurant restaurant;
    CrowdedRestaurant::fill();
    std::vector<double> frames;
    Renderer::Stats drawn;
    for (auto _ : state) {
        // Outside the frame's count: customers who paid are replaced, so that sixty people stay in view.
        CrowdedRestaurant::fill();
        const double start = Play::threadMilliseconds();
        App::step(Play::Driver::FrameSeconds);
        drawn = Renderer::buildDrawList();
        frames.push_back(Play::threadMilliseconds() - start);
        benchmark::DoNotOptimize(drawn);
    }
    std::ranges::sort(frames);
    state.counters["cpu_ms_p50"] = frames[(frames.size() - 1) / 2];
    state.counters["cpu_ms_p99"] = frames[(frames.size() - 1) * 99 / 100];
    state.counters["people"] = static_cast<double>(GameSim::RoleMgr::ins().all.size());
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["nodes"] = Node::liveCount();
}
// Several seconds of play, so that the 99th percentile sees walks begin and end and customers come and go.
BENCHMARK(CrowdedRestaurantFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

/// The same restaurant drawn, GL and all, on a small phone's screen, and read back, which waits for the renderer to
/// finish the frame. Run with SDL_VIDEODRIVER=offscreen for the software renderer.
void CrowdedRestaurantDrawn(benchmark::State& state) {
    static const CrowdedRestaurant restaurant;
    const Vec2i screen = Screen::pixelSize();
    Screen::setPixelSize(SmallPhone);
    for (auto _ : state) {
        state.PauseTiming();
        CrowdedRestaurant::fill();
        state.ResumeTiming();
        App::step(Play::Driver::FrameSeconds);
        benchmark::DoNotOptimize(Renderer::takeShot());
    }
    Screen::setPixelSize(screen);
    state.counters["people"] = static_cast<double>(GameSim::RoleMgr::ins().all.size());
}
BENCHMARK(CrowdedRestaurantDrawn)->Unit(benchmark::kMillisecond)->Iterations(300)->MeasureProcessCPUTime();

} // namespace
