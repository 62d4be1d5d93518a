// What the world map's longest section costs the CPU a frame: its template copied into the scene and seen through the
// camera it was drawn for, riding its path from one end to the other, stepped and turned into a draw list, with no GL.
#include <benchmark/benchmark.h>

#include <optional>

#include "BenchGame.h"
#include "Engine/platform/App.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Templates.h"

using namespace Engine;

namespace {

constexpr const char* LongestSection = "Home/Section/010";
/// Path points between the camera and what it looks at, as the table's look distance puts them.
constexpr size_t LookAhead = 15;
/// Path points the camera moves on each frame: a brisk drag.
constexpr size_t Stride = 1;

class SectionInView {
public:
    SectionInView() {
        benchGame();
        const NodeRef map = Node::create("Map");
        section = Templates::instantiate(LongestSection, map);
        for (const NodeRef& point : section->find("Path")->children()) path.push_back(point->worldPosition());
        camera = section->find("View/Main Camera");
        camera->setActive(true);
        scene = Scenes::active();
    }

    /// The camera at the next point of its ride, turned to look along the path.
    void ride() {
        at = (at + Stride) % (path.size() - LookAhead);
        const Vec3 eye(path[at].x, camera->worldPosition().y, path[at].z);
        const Vec3 ahead = path[at + LookAhead] - eye;
        camera->setWorldPosition(eye);
        camera->setRotation({camera->rotation().x, glm::degrees(std::atan2(ahead.x, ahead.z)), 0});
    }

    bool standing() const { return scene && Scenes::active() == scene && section; }
    int meshes() const { return static_cast<int>(section->find("Scenery")->childCount()); }

private:
    Ref<Object> scene;
    NodeRef section, camera;
    std::vector<Vec3> path;
    size_t at = 0;
};

SectionInView& sectionInView() {
    static std::optional<SectionInView> view;
    if (!view || !view->standing()) view.emplace();
    return *view;
}

void SectionFrame(benchmark::State& state) {
    SectionInView& view = sectionInView();
    Renderer::Stats drawn, most;
    for (auto _ : state) {
        view.ride();
        App::step(Play::Driver::FrameSeconds);
        drawn = Renderer::buildDrawList();
        most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
        most.triangles = std::max(most.triangles, drawn.triangles);
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["scenery"] = view.meshes();
    state.counters["nodes"] = Node::liveCount();
    state.counters["draw_calls_most"] = most.drawCalls;
    state.counters["triangles_most"] = most.triangles;
}
BENCHMARK(SectionFrame)->Unit(benchmark::kMillisecond);

} // namespace
