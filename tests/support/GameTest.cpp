/*
 * Sets up and takes down the world a test runs in: a temporary data folder, a stepped clock,
 * workers in lockstep and a watch on the log. `EngineTest` collects logged errors itself until
 * `GameTest::start` hands that duty to the driver; the destructors turn what is left into test
 * failures. Shipped files are replaced through a private folder of links, so the real ones stay as
 * they are.
 */
#include "support/GameTest.h"

#include <cmath>
#include <cstdlib>

#include "Engine/platform/App.h"
#include "Engine/platform/Files.h"

using namespace Engine;
namespace fs = std::filesystem;

EngineTest::EngineTest() {
    std::string folder = (fs::temp_directory_path() / "bistro-test-XXXXXX").string();
    // `mkdtemp` replaces the X's in place, so `folder` holds the real name afterwards.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    data = folder;
    Files::openDataFolder(data);
    Files::setFlushToDisk(false);
    Time::useSteppedClock(Play::defaultStartTime());
    Workers::setLockstep(true);
    logListener = Log::addListener([this](const Log::Entry& entry) {
        if (entry.level >= Log::Level::Error) errors.push_back(entry.message);
    });
}

EngineTest::~EngineTest() {
    // Shut down while the listener is still on, so errors logged on the way out count too.
    App::shutdown();
    Log::removeListener(logListener);
    for (const std::string& error : errors) ADD_FAILURE() << "in the log: " << error;
    fs::remove_all(data);
    if (realShipped.empty()) return;
    fs::remove_all(Files::shippedFolder());
    Files::setShippedFolder(realShipped);
}

void EngineTest::runFor(double seconds) {
    // Rounded, as the quotient can fall just short of a whole number: 0.5 s is 30 frames and must
    // not become 29.
    runFrames(static_cast<int>(std::lround(seconds / Play::Driver::FrameSeconds)));
}

void EngineTest::runFrames(int count) {
    while (count-- > 0) App::step(Play::Driver::FrameSeconds);
}

std::vector<std::string> EngineTest::takeErrors() { return std::exchange(errors, {}); }

void EngineTest::writeData(const std::string& relativePath, std::string_view text) const {
    Files::write(data / relativePath, text);
}

std::string EngineTest::readData(const std::string& relativePath) const {
    return Files::read(data / relativePath).value_or("");
}

namespace {

/// Makes `folder` a real folder that links to what the one at `original` holds.
void linkEntries(const fs::path& original, const fs::path& folder) {
    // Removes the link itself, not the folder it points to.
    fs::remove(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(original))
        fs::create_symlink(entry.path(), folder / entry.path().filename());
}

} // namespace

// The first call swaps the shipped folder for one of links. For "scenes/Test.xml", `scenes` is
// then still a link into the real folder, so it is opened up into a folder of links before the
// file is written.
void EngineTest::ship(const fs::path& relativePath, std::string_view bytes) {
    if (realShipped.empty()) {
        realShipped = Files::shippedFolder();
        const fs::path own = data.string() + "-shipped";
        linkEntries(realShipped, own);
        Files::setShippedFolder(own);
    }
    const fs::path own = Files::shippedFolder();
    fs::path folder = own;
    for (const fs::path& part : relativePath.parent_path()) {
        folder /= part;
        if (fs::is_symlink(folder)) linkEntries(fs::read_symlink(folder), folder);
    }
    fs::create_directories(folder);
    Files::write(own / relativePath, bytes);
}

// `game` is still alive in this body and is destroyed before the base class shuts the engine down.
GameTest::~GameTest() {
    if (!game) return;
    for (const std::string& error : game->collectErrors([] {})) ADD_FAILURE() << "in the log: " << error;
}

void GameTest::useFixture(const std::string& name) const {
    fs::copy(fs::path(FIXTURES) / name, data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

Play::Driver& GameTest::start(const std::string& scene, const std::string& level) {
    // From here on the driver watches the log.
    Log::removeListener(logListener);
    setup.game.dataFolder = data.string();
    setup.game.scene = scene;
    setup.game.level = level;
    game = std::make_unique<Play::Driver>(setup);
    return *game;
}
