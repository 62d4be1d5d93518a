// Builds every shipped template and scene once, so that a broken one fails the build with its file and line.
#include "Engine/Engine.h"
#include "app/Game.h"

int main() {
    Bistro::registerComponents();
    const std::vector<std::string> faults = Engine::Templates::checkAll();
    for (const std::string& fault : faults) fmt::print(stderr, "content: {}\n", fault);
    return faults.empty() ? 0 : 1;
}
