#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Common/scene/SceneLayers.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Image.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class ArticleTemplatesTest : public GameTest {
protected:
    void SetUp() override { start("Showroom"); }

    static NodeRef place(const std::string& id) {
        return Templates::instantiate("Game2/Article/" + id, Common::SceneLayers::canvas());
    }
};

// The map puts the hall's walls at its top corner and the kitchen's door in the middle of the doorway: the half wall
// runs through the door's point, leaves its two cells open and closes the other five.
TEST_F(ArticleTemplatesTest, TheHalfWallLeavesTheKitchenDoorwayOpen) {
    const Vec2 doorFromCorner(300, -150);
    for (const char* id : {"Wall_Hall_001", "Wall_Hall_002"}) {
        SCOPED_TRACE(id);
        int halfWall = 0;
        for (const NodeRef& piece : place(id)->find("Main")->children()) {
            const Vec3 at = piece->position();
            if (!piece->get<Image>()->sprite->name.ends_with("Low_Z")) continue;
            EXPECT_NEAR(at.x + 2 * at.y, doorFromCorner.x + 2 * doorFromCorner.y, 1) << "off the line of the door";
            ++halfWall;
            EXPECT_GT(std::abs(at.x - doorFromCorner.x), 50) << "a piece stands in the doorway";
        }
        EXPECT_EQ(halfWall, 5);
    }
}

TEST_F(ArticleTemplatesTest, FloorsWallsAndDoorsDrawFromTheirMain) {
    for (const char* id :
         {"Floor_Hall_001", "Floor_Hall_002", "Floor_Kitchen_001", "Floor_Kitchen_002", "Wall_Hall_001",
          "Wall_Hall_002", "Wall_Kitchen_001", "Wall_Kitchen_002", "Door_Hall_001", "Door_Kitchen_001"}) {
        EXPECT_TRUE(place(id)->tryFind("Main")) << id;
    }
    runFrames(1);
}

} // namespace
