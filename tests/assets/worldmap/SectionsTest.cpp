// The world map's sections: as shipped, each is a template that the map can ride and tap; and the layout keeps its
// rules for any distances that the section table gives.
#include <gmock/gmock.h>

#include <regex>

#include "Engine/Components.h"
#include "Engine/platform/Files.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Text.h"
#include "assets/build/Disk.h"
#include "assets/worldmap/Sections.h"
#include "support/GameTest.h"

using namespace Engine;
using Assets::SectionRow;
using testing::HasSubstr;

namespace {

const Assets::Path Content = "content";
// The sum of levelNodeCount over the enabled rows of the section table, so it has to change
// together with them.
constexpr int LevelsOnTheMap = 180;
/// How far a level node may stand from the path point that the camera is placed by.
constexpr float NearEnough = 4;

/// What the camera needs of a path: the length of each point from the first.
struct RiddenPath {
    // Must stay declared before lengths: members are initialized in the order of declaration, and
    // lengths is worked out from the points already moved in here.
    std::vector<Vec3> points;
    std::vector<float> lengths;

    explicit RiddenPath(std::vector<Vec3> pathPoints)
        : points(std::move(pathPoints)), lengths(Assets::lengthsAlong(points)) {}

    /// The nearest point as the camera finds it: the first of equal distances.
    size_t nearest(Vec3 p) const {
        // The strict comparison keeps the earlier point on a tie: distances 5, 3, 3 give index 1.
        // An empty path gives 0 as well, so callers must have points before they use the index.
        size_t best = 0;
        for (size_t i = 1; i < points.size(); ++i)
            if (glm::distance(points[i], p) < glm::distance(points[best], p)) best = i;
        return best;
    }

    /// The camera can stop for the node and still look its distance ahead.
    void expectStopFor(Vec3 node, const SectionRow& row) const {
        const size_t at = nearest(node);
        EXPECT_LE(glm::distance(points[at], node), NearEnough) << "no path point near it";
        // With a node near the point 200 along the path, a currentLevelDistance of 60 and a
        // lookDistance of 50, the camera stops at 140 and looks to 190. The path must therefore
        // reach back 60 from the node's point, and on to 190.
        const float stop = lengths[at] - row.currentLevelDistance;
        EXPECT_GE(stop, 0) << "too near the path's start for the camera to stop behind it";
        EXPECT_LE(stop + row.lookDistance, lengths.back()) << "too little path beyond its stop to look along";
    }
};

// The order of the children is the order of the ride, and the lengths add up along it. World
// positions let the points be measured against level nodes that hang under another parent.
std::vector<Vec3> pathOf(const NodeRef& section) {
    std::vector<Vec3> points;
    for (const NodeRef& point : section->find("Path")->children()) points.push_back(point->worldPosition());
    return points;
}

// A named predicate, shared by the checks on portals and on level nodes.
bool hasCollider(const NodeRef& node) { return static_cast<bool>(node->tryGet<Collider>()); }

class SectionsTest : public EngineTest {
protected:
    // Runs before the test body, so the component types are registered by the time a template is
    // fetched.
    SectionsTest() { registerEngineComponents(); }
};

} // namespace

TEST_F(SectionsTest, EveryShippedSectionCanBeRiddenAndTapped) {
    int levels = 0;
    for (const SectionRow& row : Assets::readSectionTable(Content)) {
        SCOPED_TRACE(row.id);
        // Rows that are switched off are neither loaded nor counted toward the total.
        if (!row.enabled) continue;
        levels += row.levelNodeCount;
        const NodeRef section = Templates::get(row.id);
        ASSERT_TRUE(section);
        for (const char* portal : {"Transfer/1", "Transfer/2"}) {
            // Only direct children count here: a collider on the portal itself or further down
            // does not satisfy the check.
            const std::vector<NodeRef> parts = section->find(portal)->children();
            EXPECT_TRUE(std::ranges::any_of(parts, hasCollider)) << portal << " has no child that a tap can hit";
        }
        EXPECT_TRUE(section->tryFind("View/Main Camera"));

        const RiddenPath path(pathOf(section));
        // Fatal, because expectStopFor reads the first point and the last length without asking
        // whether they exist.
        ASSERT_GE(path.points.size(), 2u);
        const std::vector<NodeRef> nodes = section->find("LevelNode")->children();
        ASSERT_EQ(static_cast<int>(nodes.size()), row.levelNodeCount);
        for (const NodeRef& node : nodes) {
            SCOPED_TRACE(node->name);
            // State/Before is not in this list because the star check below goes through it.
            for (const char* part : {"State/Current", "State/After", "Id", "Id2"}) EXPECT_TRUE(node->tryFind(part));
            EXPECT_TRUE(node->find("Id")->tryGet<Text>() && node->find("Id2")->tryGet<Text>());
            EXPECT_EQ(node->find("State/Before/Star")->childCount(), 3);
            EXPECT_TRUE(std::ranges::any_of(node->children(), hasCollider)) << "nothing for a tap's ray to hit";
            path.expectStopFor(node->worldPosition(), row);
        }
    }
    EXPECT_EQ(levels, LevelsOnTheMap);
}

TEST_F(SectionsTest, EveryMeshThatASectionShowsWasBuilt) {
    // The pattern itself contains a parenthesis followed by a quote, which would end a plain raw
    // string, hence the "re" delimiter. Group 1 is the name between the quotes.
    const std::regex mesh(R"re(mesh="([^"]+)")re");
    const std::filesystem::path shipped = Files::shippedFolder();
    // The three templates named here lie outside the Section folder, so the sweep below would not
    // find them.
    std::vector<std::filesystem::path> templates = {shipped / "templates/Home/LevelNode.xml",
                                                    shipped / "templates/Home/PortalBack.xml",
                                                    shipped / "templates/Home/PortalNext.xml"};
    for (const Assets::Path& file : Assets::filesBelow(shipped / "templates/Home/Section")) templates.push_back(file);
    for (const std::filesystem::path& file : templates) {
        // Kept in a named variable because the regex iterator walks this very string and needs it
        // alive until the loop ends.
        const std::string text = Assets::readFile(file);
        for (std::sregex_iterator found(text.begin(), text.end(), mesh), end; found != end; ++found)
            EXPECT_TRUE(std::filesystem::exists(shipped / "meshes" / ((*found)[1].str() + ".mesh")))
                << file << " shows " << (*found)[1].str();
    }
}

namespace {

// The place is the same for all elements, and the failure test looks for it in the error's text.
Element element(std::string tag, std::vector<Element::Attribute> attributes, std::vector<Element> children = {}) {
    return {.tag = std::move(tag),
            .attributes = std::move(attributes),
            .children = std::move(children),
            .where = "test.xml:1"};
}

// One scatter without "on", one on water and one edge, under three mesh names by which the tests
// tell the results apart.
const Element Theme = element("theme", {{"density", "0.01"}},
                              {element("scatter", {{"mesh", "Tree"}, {"radius", "4"}}),
                               element("scatter", {{"mesh", "Boat"}, {"radius", "3"}, {"on", "water"}}),
                               element("edge", {{"mesh", "Fence"}, {"spacing", "10"}})});

// The node count is a parameter so that a test can make it agree with the table's row or
// contradict it.
Element description(int nodes) {
    return element("section", {{"nodes", std::to_string(nodes)}, {"seed", "3"}, {"bends", "0 50 -40 60"}},
                   {element("water", {{"side", "1"}, {"from", "15"}}),
                    element("landmark", {{"mesh", "Barn"}, {"at", "0.5"}, {"side", "-1"}, {"radius", "12"}})});
}

} // namespace

TEST(SectionPlanTest, TheRoadFitsTheNodesForTheTablesDistances) {
    // The two distances differ widely between the rows, in both directions, and the last row has a
    // single level node.
    const SectionRow rows[] = {
        {"near", true, 6, 60, 50}, {"far ahead", true, 12, 150, 20}, {"far behind", true, 1, 10, 90}};
    for (const SectionRow& row : rows) {
        SCOPED_TRACE(row.id);
        const Assets::SectionPlan plan = Assets::planSection(description(row.levelNodeCount), Theme, row);
        ASSERT_EQ(static_cast<int>(plan.levelNodes.size()), row.levelNodeCount);
        // The planned path meets the same check as the shipped ones, so both are held to one rule.
        const RiddenPath path(plan.path);
        for (const Assets::Placement& node : plan.levelNodes) path.expectStopFor(node.pos, row);
    }
}

TEST(SectionPlanTest, SceneryKeepsOffTheRoadAndBoatsKeepToTheWater) {
    const SectionRow row{"section", true, 8, 60, 50};
    const Assets::SectionPlan plan = Assets::planSection(description(8), Theme, row);
    // Measures to the nearest road point, not to the line between two points.
    const auto distanceToRoad = [&](Vec3 p) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vec3 r : plan.road) nearest = std::min(nearest, glm::distance(r, p));
        return nearest;
    };
    std::map<std::string, int> counts;
    for (const Assets::Placement& thing : plan.scenery) {
        ++counts[thing.mesh];
        EXPECT_GT(distanceToRoad(thing.pos), plan.roadHalfWidth) << thing.mesh << " stands on the road";
        // Fences are held to the road check above but not to the distance from level nodes.
        if (thing.mesh == "Fence") continue;
        for (const Assets::Placement& node : plan.levelNodes)
            EXPECT_GT(glm::distance(thing.pos, node.pos), 9) << thing.mesh << " hides a level node";
    }
    // The loop above would also pass with no scenery at all, so these counts show that there was
    // something to check. A mesh that was never placed reads as 0.
    EXPECT_GT(counts["Tree"], 50);
    EXPECT_GT(counts["Boat"], 5);
    EXPECT_EQ(counts["Barn"], 1);

    // The description's water starts "from" 15, counted here from the road's edge, so half the
    // road's width is added to measure from its points.
    const float shore = plan.roadHalfWidth + 15;
    for (const Assets::Placement& thing : plan.scenery) {
        if (thing.mesh == "Boat") {
            EXPECT_GT(distanceToRoad(thing.pos), shore) << "a boat on land";
        }
    }
}

TEST(SectionPlanTest, ADescriptionThatDisagreesWithTheTableFailsNamingItsLine) {
    // The return type is written out because a C string and an empty brace cannot be deduced to
    // one type. A plan that succeeds gives an empty string, which fails the matchers below.
    const auto failureOf = [](const Element& section, const SectionRow& row) -> std::string {
        try {
            Assets::planSection(section, Theme, row);
        } catch (const ContentError& error) {
            return error.what();
        }
        return {};
    };
    EXPECT_THAT(failureOf(description(7), {"Home/Section/009", true, 8, 60, 50}),
                testing::AllOf(HasSubstr("test.xml:1"), HasSubstr("7 level nodes"), HasSubstr("Home/Section/009")));
    // The node counts agree here, 3 and 3, so the error has to come from the absent attribute.
    EXPECT_THAT(failureOf(element("section", {{"nodes", "3"}}), {"s", true, 3, 60, 50}), HasSubstr("bends"));
}
