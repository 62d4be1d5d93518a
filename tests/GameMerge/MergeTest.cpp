/*
 * Starts the real merge scene on the fixture's tables and gives the tests direct access to its
 * board. The first enter() builds a scene named MergeTest out of the shipped one, with a
 * MergeEntry component that turns the tables into spreadsheets before the mode's own start runs.
 * Later calls just load that scene again, while leave() goes to another one. The remaining helpers
 * work on the static Map, so they need a board that has been entered.
 */
#include "GameMerge/MergeTest.h"

#include <fstream>
#include <sstream>

#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "GameMerge/board/EntityFactory.h"
#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/scene/Init.h"
#include "GameMerge/scene/WorldNode.h"
#include "Loading/Init.h"
#include "assets/tables/Spreadsheet.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, with no error raised.
std::string read(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The merge scene's start on the fixture's tables, written over whatever the archive installed.
class MergeEntry : public Engine::Copyable<MergeEntry> {
public:
    void onAttach() override { runEveryFrame(); }
    void start() override {
        Loading::InitRes::exe();
        // The fixture's tables came into the data folder as sources.
        for (const auto& table : fs::directory_iterator(Engine::Files::dataFolder() / "config/game_merge")) {
            // The loop writes .xml files into the very folder it walks; this check passes over
            // them should the iterator come to them.
            if (table.path().extension() != ".tsv") continue;
            const std::string name = "config/game_merge/" + table.path().stem().string() + ".xml";
            Engine::Files::write(Engine::Files::dataFolder() / name,
                                 Assets::toSpreadsheet(read(table.path()), table.path().filename()));
        }
        // Comes last, so that the mode starts with the converted tables already in place.
        GameMerge::Init::exe();
    }
    void onDestroy() override { GameMerge::Uninit::exe(); }
};

} // namespace

// Whether `game` exists tells the first call from the later ones; the setup below the branch runs
// once for a test.
void MergeTest::enter() {
    if (game) {
        game->run("wait 0.1");
        Engine::Scenes::load("MergeTest");
        game->run("wait 0.1");
        return;
    }
    useFixture("merge");
    Engine::Templates::registerComponent<MergeEntry>("MergeEntry");
    std::string scene = read(Engine::Files::shippedFolder() / "scenes/GameMerge.xml");
    // First in the tree, so that the tables and the language are there before any text of the HUD starts.
    scene = Engine::replaceAll(scene, "<EntryGameMerge/>", "");
    scene = Engine::replaceAll(scene, "<canvas name=\"Canvas\">",
                               "<canvas name=\"Canvas\"><node name=\"Test\"><MergeEntry/></node>");
    // Both files are shipped before start(), which asks for the scene by its name.
    ship("scenes/MergeTest.xml", scene);
    ship("templates/GameMerge/Entity/Entity.xml", read(data / "templates/GameMerge/Entity/Entity.xml"));
    start("MergeTest").wait(0.1);
}

void MergeTest::leave() {
    Engine::Scenes::load("Widgets");
    game->run("wait 0.1");
}

GameMerge::EntityPtr MergeTest::at(int x, int y) {
    GameMerge::Cell* cell = GameMerge::Map::getCell({x, y});
    return cell ? cell->entity : nullptr;
}

// The cell is dereferenced unchecked, so x and y must lie on the board: 0 to 6 and 0 to 8.
GameMerge::EntityPtr MergeTest::put(const std::string& id, int x, int y) {
    const GameMerge::EntityPtr e = GameMerge::EntityFactory::create(id);
    e->presentation.root->setParent(GameMerge::WorldNode::ins().entity);
    GameMerge::EntityPlace::exeInstant(e, *GameMerge::Map::getCell({x, y}));
    return e;
}

// Items already there stay. 202_002 is the top of its line, so the fillers give the hint no pair.
void MergeTest::fillBoard() {
    GameMerge::MapTraversal::allCells([](GameMerge::Cell& cell) {
        if (!cell.entity) put("202_002", cell.coord.x, cell.coord.y);
    });
}

int MergeTest::itemCount() {
    int count = 0;
    GameMerge::MapTraversal::allEntities([&](const GameMerge::EntityPtr&) { ++count; });
    return count;
}
