/*
 * Starts one game on the first request and hands the same driver to later callers until it is
 * closed. A request after closing starts a new game on a new folder. One object owns both the
 * folder and the driver, so they are made and removed together.
 */
#include "BenchGame.h"

#include <filesystem>

namespace {

class BenchGame {
public:
    BenchGame() : folder(makeBenchFolder()) {
        Play::Setup setup;
        setup.game.scene = "Fixture";
        // A level named here has the game install what a level needs before the first scene starts.
        setup.game.level = "001";
        setup.game.dataFolder = folder.string();
        setup.game.size = Engine::Vec2i(1080, 2340);
        driver = std::make_unique<Play::Driver>(setup);
    }
    ~BenchGame() {
        // The driver ends before the folder is deleted, because its game was set up to keep its
        // data there.
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    Play::Driver& game() { return *driver; }

private:
    std::filesystem::path folder;
    std::unique_ptr<Play::Driver> driver;
};

std::unique_ptr<BenchGame>& theGame() {
    static std::unique_ptr<BenchGame> game;
    return game;
}

} // namespace

Play::Driver& benchGame() {
    if (!theGame()) theGame() = std::make_unique<BenchGame>();
    return theGame()->game();
}

void closeBenchGame() { theGame().reset(); }

std::filesystem::path makeBenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bistro-bench-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so the returned string already names the created
    // folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder for the benchmark");
    return pattern;
}
