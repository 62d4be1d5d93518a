/*
 * Checks the pool of images that are fetched by template path with get and handed back with put. A
 * small scene and template take the place of the game's own, and the path given to put is the one
 * under which get finds the image again.
 */
#include <gtest/gtest.h>

#include "Engine/Components.h"
#include "Engine/scene/Scenes.h"
#include "Engine/tween/Tween.h"
#include "GameMt/view/ImageCache.h"
#include "GameMt/view/Prefab.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt;

namespace {

constexpr const char* Light = "Map/TileLight";

class ImageCacheTest : public EngineTest {
protected:
    ImageCacheTest() {
        registerEngineComponents();
        ship("scenes/Test.xml", "<scene><node name='Layer'/></scene>");
        // The path Map/TileLight is spelled out here: a node Map below the root, holding an image
        // TileLight.
        ship("templates/Game/General/Prefab.xml",
             "<node><node name='Map'><image name='TileLight' size='78,78' color='#ffe27a'/></node></node>");
        Scenes::load("Test");
        runFrames(1);
        Prefab::ins().init();
    }
};

} // namespace

TEST_F(ImageCacheTest, AnImageComesBackShownWhiteAndAtItsSizeWhateverItWasLeftAs) {
    const Ref<Image> light = ImageCache::ins().get(Light);
    ASSERT_TRUE(light);
    light->node()->setParent(Scenes::find("Layer"));
    light->node()->setScale(2.0f);
    light->color = Color(1, 0, 0, 0.2f);
    light->enabled = false;
    // The fade would run for five seconds, so put has to stop it or it would go on changing a
    // stored image.
    fadeTo(light, 0, 5);
    ImageCache::ins().put(light, Light);
    EXPECT_FALSE(light->node()->isActive());
    EXPECT_FALSE(hasTweens(light));

    const Ref<Image> again = ImageCache::ins().get(Light);
    EXPECT_EQ(again, light);
    EXPECT_EQ(again->node()->scale(), Vec3(1));
    EXPECT_EQ(again->color, White);
    EXPECT_TRUE(again->enabled);
    EXPECT_TRUE(again->node()->isShown());
}

TEST_F(ImageCacheTest, ImagesDestroyedWithTheirParentArePassedOverAndMissingPiecesYieldNothing) {
    const NodeRef holder = Node::create("Holder", Scenes::find("Layer"));
    const Ref<Image> gone = ImageCache::ins().get(Light);
    // Both are taken before either is returned, so they are two different images.
    const Ref<Image> kept = ImageCache::ins().get(Light);
    gone->node()->setParent(holder);
    ImageCache::ins().put(kept, Light);
    // Returned last, then lost with its holder: get must skip the dead entry and reach kept.
    ImageCache::ins().put(gone, Light);
    holder->destroy();
    runFrames(1);

    EXPECT_EQ(ImageCache::ins().get(Light), kept);
    EXPECT_FALSE(ImageCache::ins().get("Map/NoSuchPiece"));
}
