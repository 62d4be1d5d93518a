/*
 * Renders small scenes built from markup and compares pixels with colours known from the markup,
 * the decoded atlas or the lighting function run on the CPU. build() runs a frame and takes the
 * first shot, and at() and countNear() read that stored picture. A test that changes the scene
 * must therefore run a frame and call shoot() again before it looks. Sharing of textures and draw
 * calls is checked on the batches and the draw list, since pixels would not show it.
 */
#include <gmock/gmock.h>

#include <glm/gtx/rotate_vector.hpp>
#include <set>
#include <tuple>

#include "Engine/Components.h"
#include "Engine/anim/Particles.h"
#include "Engine/core/Lighting.h"
#include "Engine/core/MeshData.h"
#include "Engine/render/Atlas.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Quad.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/NodeBuilder.h"
#include "Engine/ui/Canvas.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

const Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1};

/// Draws roots built from markup, and reads the pixels back.
class RenderTest : public EngineTest {
protected:
    // The children of the scene element become separate roots, created under their tag names
    // before their attributes are applied. The frame lets the scene settle before the shot.
    void build(std::string_view roots) {
        registerEngineComponents();
        writeData("t.xml", fmt::format("<scene>{}</scene>", roots));
        for (const Element& root : Markup(data).load(data / "t.xml").children) buildNode(*Node::create(root.tag), root);
        runFrames(1);
        shoot();
    }
    void shoot() { shot = Renderer::takeShot(); }

    /// The colour at a point of canvas world space.
    Color at(Vec2 world) const { return shot.at(Vec2i(Screen::toPixel(world))); }

    /// How many pixels of the shot are near `wanted` inside a world rectangle.
    int countNear(Color wanted, const Rect& world) const {
        int count = 0;
        // World y points up and pixel rows count down, so the walk starts at the rectangle's top
        // left corner; the right and bottom edges are left out.
        const Vec2 from = Screen::toPixel({world.min.x, world.max.y}), to = Screen::toPixel({world.max.x, world.min.y});
        for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
                count += isNear(shot.at({x, y}), wanted);
        return count;
    }

    // Alpha is ignored, and 0.1 limits the distance over the three colour channels together.
    static bool isNear(Color a, Color b) { return glm::distance(Vec3(a), Vec3(b)) < 0.1f; }

    // The last picture taken; it does not follow later changes to the scene.
    Renderer::Shot shot;
};

/// A white cube of side 100 about the origin.
std::string cubeMesh() {
    // The six sides get four vertices each, 24 in all, since a shared corner could not hold three
    // different normals.
    MeshData cube;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 normal(0), u(0);
            normal[axis] = side;
            u[(axis + 1) % 3] = 1;
            // Taking v from the normal keeps u, v and the normal right-handed on both sides of an
            // axis, so corners run counterclockwise seen from outside. For axis 0 and side 1, u is
            // +y, v is +z and the first corner is (50, -50, -50).
            const Vec3 v = glm::cross(normal, u);
            // Read before the vertices are added, so that the indices 0 to 3 count from this
            // side's first corner.
            const auto first = static_cast<uint32_t>(cube.vertices.size());
            for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
                cube.vertices.push_back(
                    {(normal + u * corner.x + v * corner.y) * 50.0f, normal, {255, 255, 255, 0}, 0});
            for (uint32_t index : {0, 1, 2, 0, 2, 3}) cube.indices.push_back(first + index);
        }
    }
    cube.boundsMin = Vec3(-50);
    cube.boundsMax = Vec3(50);
    return cube.serialize();
}

} // namespace

TEST_F(RenderTest, ARadialFillRunsClockwiseFromTheTop) {
    // 0.375 of a turn is 135 degrees. Clockwise from the top, (100, -50) lies at about 117 degrees
    // and is filled, while (50, -100) lies at about 153 and is not.
    build(R"(<canvas><image size="400" color="#ff0000" fill="radial" fillAmount="0.375"/></canvas>)");
    EXPECT_TRUE(isNear(at({100, 100}), Red));
    EXPECT_TRUE(isNear(at({100, -10}), Red));
    EXPECT_TRUE(isNear(at({100, -50}), Red));
    EXPECT_FALSE(isNear(at({50, -100}), Red));
    EXPECT_FALSE(isNear(at({-100, 100}), Red));
    EXPECT_FALSE(isNear(at({-100, -100}), Red));
}

TEST_F(RenderTest, ANineSlicedImageKeepsItsBordersAsTheyAre) {
    build(R"(<canvas><image stretch="0" color="#000000"/>
        <image sprite="Ui/Kit/Panel" size="200,200" pos="-250,0"/><image sprite="Ui/Kit/Panel" size="400,300" pos="150,0"/>
        </canvas>)");
    // Top left corners of the two panels: -250 - 100 = -350 at height 100, and 150 - 200 = -50 at
    // height 150.
    const Vec2 nativeCorner{-350, 100}, stretchedCorner{-50, 150};
    std::set<std::tuple<int, int, int>> seen;
    // Equal steps inward from both corners must meet equal colours, which fails if the border
    // grows with the image.
    for (float inward : {4.0f, 10.0f, 20.0f, 35.0f, 55.0f}) {
        const Vec2 step(inward, -inward);
        const Color native = at(nativeCorner + step), stretched = at(stretchedCorner + step);
        EXPECT_LT(glm::distance(Vec3(native), Vec3(stretched)), 0.02f) << inward;
        seen.insert({int(native.r * 255), int(native.g * 255), int(native.b * 255)});
    }
    EXPECT_GT(seen.size(), 2u) << "the border is not all one colour, so a stretched one would show";
}

TEST_F(RenderTest, PagesOfTheAtlasShareOneTextureInABatchAndEachQuadKeepsItsOwn) {
    QuadBatches quads;
    Quad quad{};
    // Pages 2 and 0 share slot 0 as parts of the atlas and differ only in their page number, while
    // glyphs take slot 1. A quad without a texture gets MaxTextures as its slot and adds nothing
    // to the texture list.
    for (Texture texture : {Texture(2), Texture(0), Texture::Glyphs, Texture(2), Texture::None})
        quads.add(quad, texture, 0);
    ASSERT_EQ(quads.batches().size(), 1u);
    const QuadBatches::Batch& batch = quads.batches()[0];
    EXPECT_THAT(std::span(batch.textures).first(batch.textureCount),
                testing::ElementsAre(Texture::Atlas, Texture::Glyphs));
    std::vector<std::pair<int, int>> slotAndPage;
    for (const Quad& added : quads.quads()) slotAndPage.emplace_back(added[3].slot, added[3].page);
    EXPECT_THAT(slotAndPage, testing::ElementsAre(std::pair(0, 2), std::pair(0, 0), std::pair(1, 0), std::pair(0, 2),
                                                  std::pair(QuadBatches::MaxTextures, 0)));
    // Page 2 was added twice but is listed once.
    EXPECT_THAT(quads.pages(), testing::UnorderedElementsAre(Texture(0), Texture(2)));
}

TEST_F(RenderTest, ASpriteOnAPageSmallerThanTheOthersShowsItsOwnPixels) {
    // One page as high as the atlas's largest and one far lower: both must be read where their sprites lie.
    for (const char* name : {"Common/Avatar/Cat_001", "Game/Board/Border1"}) {
        SCOPED_TRACE(name);
        const Sprite* sprite = Sprites::get(name);
        ASSERT_NE(sprite, nullptr);
        const std::vector<Atlas::Level> levels = Atlas::decode(sprite->atlas);
        const Atlas::Level& page = levels[0];
        // UVs are fractions of the common layer size, not of this page's own size. uv.max.y
        // belongs to the sprite's top edge and rows count down, so the size in texels comes out
        // positive.
        const Vec2 layer(Atlas::layerSize());
        const Vec2 topLeft = Vec2(sprite->uv.min.x, sprite->uv.max.y) * layer;
        const Vec2 texels = Vec2(sprite->uv.max.x, sprite->uv.min.y) * layer - topLeft;

        // Magnified, so that the sharpest level is drawn.
        const Vec2 size = texels * 2.0f;
        build(fmt::format(R"(<canvas><image stretch="0" color="#000000"/><image sprite="{}" size="{},{}"/></canvas>)",
                          name, size.x, size.y));
        const auto texel = [&](Vec2i at) {
            // Rows are as long as this page is wide, not as wide as the layer, with four bytes to
            // a pixel.
            const uint8_t* p = &page.pixels[(static_cast<size_t>(at.y) * page.size.x + at.x) * 4];
            return Color(p[0], p[1], p[2], p[3]) / 255.0f;
        };
        int compared = 0;
        // The limit of 0.95 keeps the step at 0.9 in spite of rounding in the sums, which makes
        // nine steps each way.
        for (float u = 0.1f; u < 0.95f; u += 0.1f)
            for (float v = 0.1f; v < 0.95f; v += 0.1f) {
                const Vec2i spot(topLeft + texels * Vec2(u, v));
                // Only where the picture is opaque and even, so that filtering cannot move the colour.
                bool even = true;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const Color near = texel(spot + Vec2i(dx, dy));
                        even = even && near.a == 1 && glm::distance(Vec3(near), Vec3(texel(spot))) < 0.01f;
                    }
                if (!even) continue;
                // The spot was cut to a whole texel, so its centre is turned back into a fraction
                // before it is mapped to the world. A fraction of 0.5 lands on the origin, and y
                // is flipped.
                const Vec2 fraction = (Vec2(spot) + 0.5f - topLeft) / texels;
                const Vec2 world = size * Vec2(fraction.x - 0.5f, 0.5f - fraction.y);
                EXPECT_LT(glm::distance(Vec3(at(world)), Vec3(texel(spot))), 0.05f) << u << ", " << v;
                ++compared;
            }
        // Keeps the test from passing when nearly all spots were skipped as uneven.
        EXPECT_GT(compared, 3);
    }
}

TEST_F(RenderTest, GroupAlphaAndClipsHoldForAWholeSubtree) {
    build(R"(<canvas><image stretch="0" color="#000000"/>
        <node name="Faded" alpha="0.5" pos="-200,0"><node><image size="100" color="#ffffff"/></node></node>
        <node name="Clip" size="100" clip="true" pos="200,0"><node><image size="300" color="#ffffff"/></node></node>
        </canvas>)");
    // The alpha sits two levels above the image; white at half strength over black gives 0.5.
    EXPECT_NEAR(at({-200, 0}).r, 0.5f, 0.05f);
    EXPECT_EQ(at({200, 0}), White);
    // This point and the next lie inside the image, which reaches 150 from its centre, but outside
    // the clip, which reaches 50.
    EXPECT_EQ(at({200, 70}), Color(0, 0, 0, 1));
    EXPECT_EQ(at({290, 0}), Color(0, 0, 0, 1));
}

TEST_F(RenderTest, ParticlesLiveOutTheirTimeAndATrailFollowsItsNode) {
    build(R"(<canvas name="Canvas"><image stretch="0" color="#000000"/>
        <particles name="Puff" burst="1" duration="0.1" life="0.5,0.5" particleSize="60,60" colors="#ff0000"/>
        <node name="Comet" pos="-300,-300"><trail time="1" width="30" color="#00ff00"/></node></canvas>)");
    const auto puff = Scenes::find("Canvas/Puff")->get<Particles>();
    EXPECT_TRUE(puff->isPlaying());
    EXPECT_TRUE(isNear(at({0, 0}), Red));

    const NodeRef comet = Scenes::find("Canvas/Comet");
    // These 31 frames at 60 a second take about 0.52 seconds: longer than the particle's life of
    // 0.5, but shorter than the trail's time of 1.
    for (float x = -300; x <= 300; x += 20) {
        comet->setX(x);
        runFrames(1);
    }
    shoot();
    EXPECT_FALSE(puff->isPlaying());
    EXPECT_FALSE(isNear(at({0, 0}), Red));
    // It fades and narrows with age.
    EXPECT_GT(at({0, -300}).g, 0.5f);
    EXPECT_LT(at({0, -300}).r, 0.05f);
    EXPECT_GT(at({280, -300}).g, at({0, -300}).g);
    EXPECT_GT(at({0, -300}).g, at({-280, -300}).g);
    // 30 above the path is beyond the trail's half width of 15.
    EXPECT_EQ(at({0, -270}).g, 0);
}

TEST_F(RenderTest, ADimmerDarkensAllButItsHoles) {
    build(R"(<canvas><image stretch="0" color="#ffffff"/>
        <dimmer stretch="0" color="#000000" radius="0"><node name="Hole" size="200,100" pos="100,0"/></dimmer></canvas>)");
    EXPECT_EQ(at({100, 0}), White);
    // Near the corner of the hole, which spans x from 0 to 200 and y from -50 to 50; rounding
    // could darken this spot, but the radius is 0.
    EXPECT_EQ(at({190, 40}), White);
    EXPECT_LT(at({-100, 0}).r, 0.5f);
    EXPECT_LT(at({100, 60}).r, 0.5f);
}

TEST_F(RenderTest, TextDrawsInItsColourAndItsOutline) {
    build(R"(<canvas><text size="600,200" text="枫叶 Bistro" fontSize="80" color="#00ff00" outline="4"
        outlineColor="#ff0000"/></canvas>)");
    const Rect box = Rect::around(Vec2(0), {600, 200});
    EXPECT_GT(countNear(Green, box), 1000);
    EXPECT_GT(countNear(Red, box), 300);
    // This rectangle starts at y = 200 and the text box ends at 100, so green here would mean
    // stray glyphs.
    EXPECT_EQ(countNear(Green, Rect::around({0, 300}, {600, 200})), 0);
}

TEST_F(RenderTest, AMeshIsLitByTheOneLight) {
    // The mesh file has to be in place before the markup that names it is built.
    ship("meshes/Test/Cube.mesh", cubeMesh());
    build(R"(<node name="World"><camera pos="0,0,-500"/><mesh mesh="Test/Cube" rot="0,-30,0"/></node>)");
    // Turned by -30 degrees, the front and the left side both face the camera in part: their
    // normals get a z of about -0.87 and -0.5.
    for (const auto& [point, normal] : {std::pair{Vec2(40, 0), Vec3(0, 0, -1)}, {Vec2(-100, 0), Vec3(-1, 0, 0)}}) {
        const Vec3 turned = glm::rotateY(normal, glm::radians(-30.0f));
        const Vec3 expected = glm::clamp(Lighting::shade(Vec3(1), turned, 0), 0.0f, 1.0f);
        EXPECT_LT(glm::distance(Vec3(at(point)), expected), 0.03f) << point.x;
    }
    // The two sides must differ, so the matches above cannot come from one flat shade.
    EXPECT_GT(glm::distance(Vec3(at({40, 0})), Vec3(at({-100, 0}))), 0.05f);
}

TEST_F(RenderTest, AMeshAmongSpritesTakesItsTurnByDepth) {
    ship("meshes/Test/Cube.mesh", cubeMesh());
    build(R"(<canvas name="Canvas" sortByZ="true"><image stretch="0" color="#000000" pos="0,0,1000"/>
        <mesh name="Cube" mesh="Test/Cube" rot="0,-30,0"/>
        <image name="Card" size="40" color="#ff0000" pos="0,0,100"/></canvas>)");
    const Vec3 front =
        glm::clamp(Lighting::shade(Vec3(1), glm::rotateY(Vec3(0, 0, -1), glm::radians(-30.0f)), 0), 0.0f, 1.0f);
    // Larger z is farther away. The turned cube reaches about 68 from its centre in depth, so the
    // card at 100 is wholly behind it, and at -100 wholly in front.
    EXPECT_LT(glm::distance(Vec3(at({0, 0})), front), 0.03f);
    EXPECT_EQ(at({0, 100}), Color(0, 0, 0, 1));

    Scenes::find("Canvas/Card")->setZ(-100);
    runFrames(1);
    shoot();
    EXPECT_TRUE(isNear(at({0, 0}), Red));
}

TEST_F(RenderTest, CopiesOfOneMeshInTheWorldShareACallYetKeepTheirPlacesAndTints) {
    ship("meshes/Test/Cube.mesh", cubeMesh());
    build(R"(<node name="World"><camera pos="0,0,-1000"/>
        <mesh name="Red" mesh="Test/Cube" pos="-250,0,0" tint="#ff0000"/><mesh name="Green" mesh="Test/Cube" tint="#00ff00"/>
        <mesh name="Blue" mesh="Test/Cube" pos="250,0,0" tint="#0000ff"/></node>)");
    const Vec3 front = glm::clamp(Lighting::shade(Vec3(1), {0, 0, -1}, 0), 0.0f, 1.0f);
    for (const auto& [name, tint] : {std::pair{"Red", Red}, {"Green", Green}, {"Blue", Color(0, 0, 1, 1)}}) {
        // The camera looks from negative z, so the face it sees lies 50 nearer than the cube's
        // centre.
        const Vec3 center = Scenes::find(std::string("World/") + name)->worldPosition() - Vec3(0, 0, 50);
        EXPECT_LT(glm::distance(Vec3(at(Camera::main()->project(center).value())), front * Vec3(tint)), 0.03f) << name;
    }
    const int threeCopies = Renderer::buildDrawList().drawCalls;

    Scenes::find("World/Red")->destroy();
    Scenes::find("World/Blue")->destroy();
    runFrames(1);
    // One cube left needs as many calls as three did, so the other two had none of their own.
    EXPECT_EQ(Renderer::buildDrawList().drawCalls, threeCopies);
}

TEST_F(RenderTest, ThePerspectiveCameraShowsAndFindsItsWorld) {
    build(R"(<node name="World"><camera name="Eye" pos="0,0,-1000"/>
        <node name="Sign" pos="200,0,0"><Collider box="300,200,10"/>
          <text size="300,200" text="Map" fontSize="120" color="#00ff00"/></node></node>)");
    const Ref<Camera> camera = Camera::main();
    ASSERT_TRUE(camera);
    const Vec2 seen = camera->project({200, 0, 0}).value();
    // 667 / tan 30 degrees is about 1155, so x = 200 at a distance of 1000 lands at about 231.
    EXPECT_NEAR(seen.x, 200 * 1334 / (2 * std::tan(glm::radians(30.0f))) / 1000, 0.5);
    EXPECT_NEAR(seen.y, 0, 0.01);
    // A point behind the camera has no place on the screen, so there is no value.
    EXPECT_FALSE(camera->project({0, 0, -2000}));

    EXPECT_EQ(raycast(camera->rayThrough(seen)), Scenes::find("World/Sign"));
    // The collider's half height of 100 appears as about 116, so a ray 200 higher passes over it.
    EXPECT_FALSE(raycast(camera->rayThrough(seen + Vec2(0, 200))));
    EXPECT_GT(countNear(Green, Rect::around(seen, {200, 140})), 300);
}
