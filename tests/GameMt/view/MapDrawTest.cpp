#include <gmock/gmock.h>

#include "Engine/scene/Scenes.h"
#include "GameMt/MtTest.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Prefab.h"
#include "GameMt/view/board/MapDraw.h"
#include "GameMt/view/board/MapLayout.h"

using namespace GameMt;
using testing::ElementsAre;

namespace {

/// The board's nodes, and shared pieces and belt pieces that are bare nodes named for what they are.
class MapDrawTest : public MtTest {
protected:
    MapDrawTest() {
        ship("scenes/Test.xml", R"(<scene><node name="Canvas"><node name="World"><node name="Board">
            <node name="bg"/><node name="Hint"/><node name="EffectFloor"/><node name="Effect"/><node name="Effect2"/>
            <node name="Entity"><node name="-1"/><node name="0"/><node name="1"/></node>
          </node></node></node></scene>)");
        ship("templates/Game/General/Prefab.xml", R"(<node><node name="Map"><node name="3">
            <node name="Tile1"/><node name="Tile2"/><node name="Border1"/><node name="Border1_Shadow"/>
            <repeat var="i" from="0" to="3">
              <node name="Corner_0_${i}"/><node name="Corner_0_Shadow_${i}"/>
              <node name="Corner_1_${i}"/><node name="Corner_1_Shadow_${i}"/>
            </repeat>
          </node></node></node>)");
        ship("templates/Game/Entity/Misc/Conveyor.xml",
             R"(<node><repeat var="i" from="1" to="12"><node name="Conveyor1Cell${i}"/></repeat></node>)");
        Engine::Scenes::load("Test");
        runFrames(1);
        MapNodeInit::exe();
        Prefab::ins().init();
    }

    static Cell& at(int x, int y) { return *MapHelper::getCell(x, y); }
    /// Blockers on every cell but these.
    static void playOnly(std::initializer_list<Coord> playable) {
        MapTraversal::allCells([&](Cell& cell) {
            if (std::ranges::find(playable, cell.coord) == playable.end())
                EntityCellRelation::bind(*EntityCache::ins().get("Block"), cell);
        });
    }
    static std::vector<Engine::NodeRef> drawn(const std::string& name) {
        std::vector<Engine::NodeRef> found;
        for (const Engine::NodeRef& child : MapNode::ins().bg->children())
            if (child->name == name) found.push_back(child);
        return found;
    }
    static Engine::NodeRef drawnAt(const std::string& name, Engine::Vec3 pos) {
        for (const Engine::NodeRef& node : drawn(name))
            if (glm::distance(node->position(), pos) < 6) return node;
        return nullptr;
    }
    static void belt(Conveyor::Type type, std::initializer_list<Coord> cells) {
        Conveyor& made = ConveyorMgr::ins().data.emplace_back(Conveyor{type, {}});
        for (const Coord coord : cells) made.elems.push_back({MapHelper::getCell(coord)});
    }
    static std::vector<std::string> rootNames(const Conveyor& conveyor) {
        std::vector<std::string> names;
        for (const ConveyorElem& elem : conveyor.elems) names.push_back(elem.presentation.root->name);
        return names;
    }
};

} // namespace

TEST_F(MapDrawTest, AFrameShortensItsLinesBesideCornersAndLaysShadowsBeneathIt) {
    // A T: three cells in a row and one above the middle, a protrusion one cell wide.
    playOnly({{4, 4}, {5, 4}, {6, 4}, {5, 5}});
    MapLayout::center();
    MapDraw::exe();

    EXPECT_EQ(drawn("Tile1").size(), 4u);
    EXPECT_EQ(at(5, 5).presentation.root->name, "Tile2");
    EXPECT_FALSE(at(3, 4).presentation.root);
    // Six outer corners; the two bends of the T are inner ones.
    EXPECT_EQ(drawn("Corner_0_0").size() + drawn("Corner_0_1").size() + drawn("Corner_0_2").size() +
                  drawn("Corner_0_3").size(),
              6u);
    EXPECT_EQ(drawn("Corner_1_3").size() + drawn("Corner_1_2").size(), 2u);
    EXPECT_EQ(drawn("Border1").size(), 10u);
    EXPECT_EQ(drawn("Border1_Shadow").size(), 10u);
    for (const Engine::NodeRef& child : MapNode::ins().bg->children()) {
        if (child->name.find("Shadow") != std::string::npos) continue;
        // Every shadow comes before the first piece that is not one.
        EXPECT_GE(child->siblingIndex(), 10 + 6 + 2) << child->name;
        break;
    }

    const Engine::Vec3 top = at(5, 5).presentation.localPos;
    // Between two outer corners: shortened at both ends and left in place.
    const Engine::NodeRef cap = drawnAt("Border1", top + Engine::Vec3(0, 39, 0));
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->scale(), Engine::Vec3(0.77f, 1, 1));
    EXPECT_EQ(cap->position(), top + Engine::Vec3(0, 39, 0));
    // A corner piece only at its top end: pulled down, away from it, and turned upright.
    const Engine::NodeRef side = drawnAt("Border1", top + Engine::Vec3(-39, 0, 0));
    ASSERT_TRUE(side);
    EXPECT_EQ(side->scale(), Engine::Vec3(0.87f, 1, 1));
    EXPECT_EQ(side->position(), top + Engine::Vec3(-39, -5, 0));
    EXPECT_EQ(side->rotation().z, 90);
    const Engine::NodeRef sideShadow = drawnAt("Border1_Shadow", top + Engine::Vec3(-39, 0, 0));
    ASSERT_TRUE(sideShadow);
    EXPECT_EQ(sideShadow->rotation().z, -90);
}

TEST_F(MapDrawTest, BeltsGetTheirStraightPiecesTurnsAndWindows) {
    playOnly({{3, 3}, {4, 3}, {5, 3}, {3, 5}, {3, 6}, {4, 6}, {4, 5}});
    belt(Conveyor::Type::Oneway, {{3, 3}, {4, 3}, {5, 3}});
    // A square loop clockwise from its bottom-left cell.
    belt(Conveyor::Type::Loop, {{3, 5}, {3, 6}, {4, 6}, {4, 5}});
    const Conveyor& oneway = ConveyorMgr::ins().data[0];
    const Conveyor& loop = ConveyorMgr::ins().data[1];
    MapLayout::center();
    MapDraw::exe();

    EXPECT_THAT(rootNames(oneway), ElementsAre("Conveyor1Cell2", "Conveyor1Cell2", "Conveyor1Cell2"));
    // The first cell has its end piece beneath the straight one.
    EXPECT_EQ(drawn("Conveyor1Cell2").size(), 4u);
    EXPECT_EQ(oneway.presentation.pos1, Engine::Vec3(-78, 0, 0));
    EXPECT_EQ(oneway.presentation.pos2, Engine::Vec3(78, 0, 0));
    EXPECT_EQ(oneway.presentation.mask1->parent(), MapNode::ins().entityLayer0);
    EXPECT_EQ(oneway.presentation.mask2->position(), at(5, 3).presentation.localPos);

    EXPECT_THAT(rootNames(loop), ElementsAre("Conveyor1Cell8", "Conveyor1Cell5", "Conveyor1Cell6", "Conveyor1Cell7"));
}
