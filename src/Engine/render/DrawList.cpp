/*
 * Turns the shown scene into a frame of sorted and batched draws without calling GL. A pass resets
 * the frame, draws the main camera's world if there is one, walks the canvases over it and ends
 * with the borders around the canvas. During the walk a group of inherited state (tint, clip,
 * view, depth) is saved and restored around each node, while components hand in quads and meshes
 * in local space. Meshes on a canvas become small pictures in a shared sheet. A pass that runs out
 * of glyph or sheet space is repeated from the start.
 */
#include "Engine/render/DrawList.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <limits>

#include "Engine/render/Camera.h"
#include "Engine/render/MeshAsset.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Scenes.h"
#include "Engine/text/GlyphCache.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"

namespace Engine {
namespace {

// Half a step of an 8-bit channel; anything fainter would round to nothing.
constexpr float Invisible = 0.5f / 255;
// A fully pressed node is drawn at 0.94 of its size, with its colours at 0.88.
constexpr float PressShrink = 0.06f;
constexpr float PressDarken = 0.12f;

// Counted along each direction, so 2 means four samples for a pixel.
constexpr float FigureSamplesPerPixel = 2;
constexpr int SmallestFigureSheet = 1024;
constexpr int LargestFigureSheet = 4096;

const Color MatFar = rgba(92, 58, 44);
const Color MatNear = rgba(58, 35, 28);

Paint toPaint(Color premultiplied) {
    // Adding a half makes the cut to whole bytes round to the nearest: 0.5 becomes 128, and 1.0
    // still gives 255. The clamp comes first, since a value out of range would not fit a byte.
    const Color bytes = glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {uint8_t(bytes.r), uint8_t(bytes.g), uint8_t(bytes.b), uint8_t(bytes.a)};
}

Quad quadOver(const Rect& area, const Rect& uv, Paint paint) {
    // The corners run around the rectangle: lower left, lower right, upper right, upper left. The
    // other quads built here keep the same order.
    return {Corner{{area.min, 0}, uv.min, paint}, Corner{{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, paint},
            Corner{{area.max, 0}, uv.max, paint}, Corner{{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, paint}};
}

/// A gradient from the edge between `a` and `b` to the same edge moved by `across`.
Quad gradient(Vec2 a, Vec2 b, Vec2 across, Color from, Color to) {
    return {Corner{{a, 0}, {}, toPaint(from)}, Corner{{b, 0}, {}, toPaint(from)},
            Corner{{b + across, 0}, {}, toPaint(to)}, Corner{{a + across, 0}, {}, toPaint(to)}};
}

float areaOf(const Rect& rect) { return rect.size().x * rect.size().y; }

/// Grows the box from `min` to `max` to hold `box` as the matrix places it.
void include(Vec3& min, Vec3& max, const MeshAsset::Box& box, const Mat4& m) {
    const Vec3 center = transformPoint(m, box.center);
    // Absolute axes give the half size of the upright box around a turned one: halves of (2, 1),
    // turned by 90 degrees, reach (1, 2).
    const Vec3 reach =
        glm::abs(Vec3(m[0])) * box.half.x + glm::abs(Vec3(m[1])) * box.half.y + glm::abs(Vec3(m[2])) * box.half.z;
    min = glm::min(min, center - reach);
    max = glm::max(max, center + reach);
}

} // namespace

Picture::Picture(const Sprite* sprite) {
    // Without a sprite, the picture keeps its member defaults.
    if (sprite) *this = {static_cast<Texture>(sprite->atlas), sprite->uv};
}

const Frame& DrawList::build() {
    // Each frame starts again at full density, even if the one before had to lower it.
    figureSamplesPerPixel = FigureSamplesPerPixel;
    // The sheet keeps the size it has grown to, so a crowded scene does not repeat its passes in
    // every frame.
    frame.figureSheetSize = glm::max(frame.figureSheetSize, Vec2i(SmallestFigureSheet));
    buildOnce();
    if (GlyphCache::ins().hasOverflowed()) {
        // Clearing makes room by dropping glyphs this frame may not need. Quads already built
        // refer to the old places in the cache, so the whole frame is built again.
        GlyphCache::ins().clear();
        buildOnce();
    }
    // The shorter side doubles first: 1024 by 1024, 2048 by 1024, 2048 by 2048, 4096 by 2048, 4096
    // by 4096. After that the density falls from 2 to 1, 0.5 and 0.25, where the loop ends;
    // figures that still found no cell are left out.
    while (figuresOverflowed && figureSamplesPerPixel > FigureSamplesPerPixel / 8) {
        Vec2i& sheet = frame.figureSheetSize;
        if (sheet.y < LargestFigureSheet)
            (sheet.x > sheet.y ? sheet.y : sheet.x) *= 2;
        else
            figureSamplesPerPixel /= 2;
        buildOnce();
    }
    return frame;
}

void DrawList::buildOnce() {
    reset();
    if (const Ref<Camera> camera = Camera::main()) drawWorld(*camera);
    for (const Node* canvas : Canvas::inDrawOrder()) visit(*canvas);
    // Last, so that it covers what the canvases draw beyond their edge.
    drawMat();
}

void DrawList::reset() {
    screenPixelsPerUnit = Screen::pixelsPerUnit();
    canvasRect = Rect::around(Vec2(0), Screen::canvasSize());
    frame.windowPixels = Screen::pixelSize();
    // At least one pixel each way, so a tiny window does not give an empty picture.
    frame.canvasPixels = glm::max(Vec2i(glm::round(canvasRect.size() * screenPixelsPerUnit)), 1);
    // The window in canvas units, centred on the same point as the canvas; it is the larger of the
    // two where borders show.
    frame.windowRect = Rect::around(Vec2(0), Vec2(frame.windowPixels) / screenPixelsPerUnit);
    frame.world.reset();
    frame.bones.clear();
    frame.worldMeshes.clear();
    frame.worldMeshRuns.clear();
    frame.figures.clear();
    for (QuadBatches* quads : {&frame.sky, &frame.worldQuads, &frame.canvasQuads}) quads->clear();

    // Assigning a new group also returns the tint, view and depth to their defaults, so nothing
    // leaks in from an earlier pass.
    group = {.clip = canvasRect};
    // The packer starts empty with the current sheet size, which may have grown since the last
    // pass.
    figureCells = ShelfPacker(frame.figureSheetSize);
    figuresOverflowed = false;
    const Button::Press press = Button::shownPress();
    pressedNode = press.node;
    pressAmount = press.amount;
}

void DrawList::drawWorld(const Camera& camera) {
    // The reference leads into the frame itself, so the group can point to its view matrix for as
    // long as the walk lasts.
    const WorldPass& pass = frame.world.emplace(WorldPass{camera.view(), camera.projection(), camera.atmosphere});
    // These corners are already clip coordinates, where -1 to 1 spans the picture.
    Quad sky = gradient({-1, -1}, {1, -1}, {0, 2}, pass.atmosphere.skyBottom, pass.atmosphere.skyTop);
    // On the far plane, where whatever is drawn covers it.
    for (Corner& corner : sky) corner.position.z = 1;
    frame.sky.add(sky, Texture::None, 1);

    inWorld = true;
    group.view = &pass.view;
    for (const NodeRef& root : Scenes::roots())
        if (root->isShown() && !root->isDestroyed() && !root->peek<Canvas>()) visit(*root);
    // The canvases follow with no view of their own, so the camera's must not stay behind.
    group.view = nullptr;
    inWorld = false;

    gatherWorldMeshes();
    // Farthest first, so nearer quads blend over them. The stable sort leaves quads of equal depth
    // in the order they were drawn, which layers the parts of one object correctly.
    std::ranges::stable_sort(unsortedWorldQuads, std::greater(), &WorldQuad::depth);
    for (const WorldQuad& item : unsortedWorldQuads) frame.worldQuads.add(item.quad, item.texture, 0);
    unsortedWorldQuads.clear();

    // The finished world picture goes in before any canvas is visited, so it lies beneath them
    // all.
    frame.canvasQuads.add(quadOver(canvasRect, {Vec2(0), Vec2(1)}, toPaint(White)), Texture::World, 1);
}

void DrawList::gatherWorldMeshes() {
    // Opaque draws move to the front and translucent ones to the back, both in their former order.
    std::vector<MeshDraw>& draws = frame.worldMeshes;
    const auto translucent =
        std::ranges::stable_partition(draws, [](const MeshDraw& draw) { return draw.tint.a >= 1; }).begin();

    // The depth test alone decides what an opaque mesh hides, so their order is free: the draws of each kind gather
    // where the first of them was.
    firstOfKind.clear();
    // Finds the entry for a mesh, with one index for plain and one for mirrored draws; -1 means
    // not met yet. Mirrored draws are a kind of their own and never share a run with plain ones.
    const auto kindOf = [this](const MeshDraw& draw) -> int& {
        return firstOfKind.try_emplace(draw.mesh, std::array{-1, -1}).first->second[draw.mirrored];
    };
    for (auto draw = draws.begin(); draw != translucent; ++draw)
        if (int& first = kindOf(*draw); first < 0) first = static_cast<int>(draw - draws.begin());
    // Draws of A, B, A, C, B have their first places at 0, 1 and 3, and become A, A, B, B, C. The
    // places were noted before the sort, so moving the draws does not disturb the comparison.
    std::stable_sort(draws.begin(), translucent,
                     [&](const MeshDraw& a, const MeshDraw& b) { return kindOf(a) < kindOf(b); });

    // Translucent ones keep their order, which instances of one call keep too.
    const auto cutRuns = [&](int from, int end) {
        // Splits a range into runs that can go out as one instanced call. For meshes with one
        // bone, A, A, A, B gives the runs (0, 3) and (3, 1); a mesh with more bones gets a run for
        // itself.
        for (int first = from; first < end;) {
            const MeshDraw& head = draws[first];
            int next = first + 1;
            if (head.mesh->boneBoxes.size() == 1)
                while (next < end && next - first < static_cast<int>(MeshRun::MostDraws) &&
                       draws[next].mesh == head.mesh && draws[next].mirrored == head.mirrored)
                    ++next;
            frame.worldMeshRuns.push_back({first, next - first});
            first = next;
        }
    };
    // The two parts are cut apart, so no run joins an opaque draw to a translucent one.
    const int opaqueCount = static_cast<int>(translucent - draws.begin());
    cutRuns(0, opaqueCount);
    cutRuns(opaqueCount, static_cast<int>(draws.size()));
}

void DrawList::drawMat() {
    const Rect& window = frame.windowRect;
    // Both rectangles are centred, so the same margin holds on the opposite side. A canvas 1000
    // wide in a window 1400 wide leaves 200 at either end.
    const Vec2 margin = window.max - canvasRect.max;
    for (int axis : {0, 1}) {
        // Less than half a pixel is rounding, not a border.
        if (margin[axis] * screenPixelsPerUnit < 0.5f) continue;
        for (float side : {-1.0f, 1.0f}) {
            Vec2 a = window.min, b = window.max, outward(0);
            // Both ends move onto the canvas edge, while along the other axis they still span the
            // window. In the example above, the right band runs from 500 to 700.
            a[axis] = b[axis] = canvasRect.max[axis] * side;
            outward[axis] = margin[axis] * side;
            const Quad band = gradient(a, b, outward, MatNear, MatFar);
            frame.canvasQuads.add(band, Texture::None, areaOf(boundsOf(band)) / areaOf(canvasRect));
        }
    }
}

void DrawList::visit(const Node& node) {
    // Skips the children too, since their alpha can do no more than reduce this one further.
    if (group.tint.a * node.alpha < Invisible) return;
    // The copy is put back at the end, so changes reach this node's components and descendants but
    // not its siblings.
    const Group outer = group;
    // Alpha multiplies down the tree: 0.5 within 0.5 draws at 0.25. Values above 1 count as 1, so
    // a child cannot undo its parent's fade.
    group.tint.a *= std::min(node.alpha, 1.0f);
    // The press comes before the clip, so the clip is narrowed to the shrunken rectangle.
    if (&node == pressedNode && !inWorld) showPress(node);
    if (node.clip && !inWorld) narrowClip(node.worldRect());

    // An empty or inverted clip hides the components and the whole branch.
    if (group.clip.min.x < group.clip.max.x && group.clip.min.y < group.clip.max.y) {
        if (!node.components().empty()) drawComponents(node);
        if (node.childCount() > 0) {
            // One vector serves as a stack for the whole recursion. Nested visits may grow and
            // reallocate it, so it is walked by index, and each visit cuts it back to the length
            // it found.
            const size_t first = pending.size();
            node.appendDrawOrder(pending);
            for (size_t i = first, end = pending.size(); i < end; ++i) visit(*pending[i]);
            pending.resize(first);
        }
    }
    group = outer;
}

void DrawList::drawComponents(const Node& node) {
    // Valid while this node's components draw; the children are visited afterwards and replace it.
    localToView = group.view ? *group.view * node.worldMatrix() : node.worldMatrix();
    // An exception from one component is logged, and the others still draw.
    for (const auto& component : node.components())
        if (component->enabled) Log::guarded("drawing", [&] { component->draw(*this); });
}

void DrawList::showPress(const Node& node) {
    const Vec3 center(node.worldRect().center(), 0);
    const float scale = 1 - PressShrink * pressAmount;
    // Scales around the node's centre: at a scale of 0.94, a centre at x = 100 goes to 94 and the
    // shift of 6 brings it back.
    pressedView = glm::scale(glm::translate(Mat4(1), center * (1 - scale)), Vec3(scale));
    // The matrix is a member because the group keeps a pointer to it while the branch is visited.
    group.view = &pressedView;
    group.tint *= Color(Vec3(1 - PressDarken * pressAmount), 1);
}

void DrawList::narrowClip(const Rect& world) {
    const auto toView = [this](Vec2 p) { return group.view ? Vec2(transformPoint(*group.view, {p, 0})) : p; };
    // Clips are kept in view space and can only shrink on the way down.
    group.clip = group.clip.intersection({toView(world.min), toView(world.max)});
}

Paint DrawList::paint(Color color, bool additive) const {
    const Color tinted = color * group.tint;
    // Colours are multiplied by their alpha here. An additive one then gets alpha 0, which in
    // premultiplied blending adds its light and takes nothing from the background: white at half
    // strength gives 0.5 in the colours, with alpha 0 instead of 0.5.
    return toPaint({Vec3(tinted) * tinted.a, additive ? 0 : tinted.a});
}

void DrawList::rect(const Rect& local, const Picture& picture, Paint paint) {
    // Two edge vectors and one corner replace four full transforms, which works because the
    // placement keeps parallel lines parallel.
    const Vec3 x(localToView[0]), y(localToView[1]);
    const Vec3 origin = Vec3(localToView[3]) + x * local.min.x + y * local.min.y;
    const Vec3 across = x * (local.max.x - local.min.x), up = y * (local.max.y - local.min.y);
    const Rect& uv = picture.uv;
    addViewQuad({Corner{origin, uv.min, paint}, Corner{origin + across, {uv.max.x, uv.min.y}, paint},
                 Corner{origin + across + up, uv.max, paint}, Corner{origin + up, {uv.min.x, uv.max.y}, paint}},
                picture.texture);
}

void DrawList::localQuad(Quad quad, Texture texture) {
    for (Corner& corner : quad) corner.position = transformPoint(localToView, corner.position);
    addViewQuad(quad, texture);
}

void DrawList::worldQuad(Quad quad, Texture texture) {
    // The corners are in world space already, so the node's own placement must not be applied
    // again.
    if (group.view)
        for (Corner& corner : quad) corner.position = transformPoint(*group.view, corner.position);
    addViewQuad(quad, texture);
}

void DrawList::addViewQuad(const Quad& quad, Texture texture) {
    if (inWorld) {
        // The first quad of a branch sets its depth from its node's position, and descendants
        // inherit it through the group. They therefore sort as one object and keep their drawing
        // order.
        if (!std::exchange(group.hasDepth, true)) group.depth = localToView[3].z;
        unsortedWorldQuads.push_back({quad, texture, group.depth});
        return;
    }
    const Rect bounds = boundsOf(quad);
    if (!bounds.overlaps(group.clip)) return;
    const Rect shown = bounds.intersection(group.clip);
    // The visible share of the canvas: 100 by 200 units on a canvas of 1000 by 2000 give 0.01.
    const float coverage = areaOf(shown) / areaOf(canvasRect);
    // The window's edge, or the mat, cuts what leaves the canvas.
    if (shown == bounds || group.clip == canvasRect)
        frame.canvasQuads.add(quad, texture, coverage);
    else
        frame.canvasQuads.addClipped(quad, texture, coverage, group.clip);
}

void DrawList::mesh(const MeshAsset& asset, std::span<const Mat4> bones, Color tint) {
    // Remembers where this mesh's matrices begin, so it has to be made before the loop appends
    // them.
    MeshDraw draw{&asset, static_cast<int>(frame.bones.size()), tint};
    // The box starts inside out, so the first bone included sets both ends; if none is, it stays
    // that way and nothing is drawn.
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    float handedness = 0;
    for (size_t i = 0; i < bones.size(); ++i) {
        const Mat4& bone = frame.bones.emplace_back(group.view ? *group.view * bones[i] : bones[i]);
        // A negative determinant means the bone mirrors its part, which reverses the winding of
        // the triangles. The sum of signs lets the majority of bones decide for the mesh.
        const float volume = glm::determinant(glm::mat3(bone));
        handedness += glm::sign(volume);
        // Needs as many bone boxes as there are bones. Bones without a box, and those flattened to
        // no volume, do not widen the bounds.
        if (asset.boneBoxes[i] && volume != 0) include(min, max, *asset.boneBoxes[i], bone);
    }
    draw.mirrored = handedness < 0;
    if (min.x > max.x) return;

    if (!inWorld) {
        addFigure(draw, min, max);
    } else if (isInFrustum(min, max)) {
        // World meshes carry the inherited tint themselves; on a canvas the figure's quad carries
        // it instead.
        draw.tint *= group.tint;
        frame.worldMeshes.push_back(draw);
    }
}

void DrawList::addFigure(MeshDraw draw, Vec3 min, Vec3 max) {
    const Rect bounds{Vec2(min), Vec2(max)};
    if (!bounds.overlaps(group.clip)) return;

    // The cell covers whole pixels of the window, so each pixel is the exact mean of its samples.
    const Rect shown = bounds.intersection(group.clip);
    const Vec2 origin = frame.windowRect.min;
    // At 2 pixels per unit, a figure from 10.3 to 20.2 units past the window's corner covers
    // pixels 20.6 to 40.4, widened to 20 to 41. The area is then 10 to 20.5 units, and the cell
    // has 42 samples across at full density.
    const Rect pixels{glm::floor((shown.min - origin) * screenPixelsPerUnit),
                      glm::ceil((shown.max - origin) * screenPixelsPerUnit)};
    const Rect area{origin + pixels.min / screenPixelsPerUnit, origin + pixels.max / screenPixelsPerUnit};
    const Vec2i cellSize(glm::ceil(pixels.size() * figureSamplesPerPixel));
    // One spare row and column keep neighbouring cells from touching.
    const std::optional<Vec2i> cell = figureCells.place(cellSize + 1);
    if (!cell) {
        // The figure is missing from this pass; build sees the flag and tries again with more room
        // or fewer samples.
        figuresOverflowed = true;
        return;
    }

    // The alpha moves from the mesh to its quad, so the figure is drawn solid and then fades as
    // one picture. Faded directly, its overlapping parts would show through one another.
    const Paint fade = paint({1, 1, 1, std::exchange(draw.tint.a, 1.0f)});
    // Maps the area exactly onto the cell. The extra unit of depth at both ends keeps a flat mesh
    // from having no depth range at all.
    const Mat4 projection = glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, min.z - 1, max.z + 1);
    frame.figures.push_back({draw, projection, *cell, cellSize});
    const Vec2 sheet(frame.figureSheetSize);
    addViewQuad(quadOver(area, {Vec2(*cell) / sheet, Vec2(*cell + cellSize) / sheet}, fade), Texture::Figures);
}

bool DrawList::isInFrustum(Vec3 min, Vec3 max) const {
    const Mat4& projection = frame.world->projection;
    // Half the visible width and height at the farthest depth of the box, where the view is
    // widest. The test may thus keep a box that is just out of sight, but does not drop a visible
    // one. With a projection factor of 1, a depth of 10 reaches 10 units to each side.
    const Vec2 reach = max.z / Vec2(projection[0][0], projection[1][1]);
    const Vec4 nearest = projection * Vec4(0, 0, min.z, 1);
    // When even the nearest depth lies past the far plane, the whole box does.
    const bool beyondFarPlane = nearest.w > 0 && nearest.z > nearest.w;
    return max.z > 0 && !beyondFarPlane && Rect{Vec2(min), Vec2(max)}.overlaps({-reach, reach});
}

bool DrawList::isVisible(const Rect& local) const {
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    // A box without depth, placed as the current node's matrix places its drawings.
    include(min, max, {{local.center(), 0}, {local.size() * 0.5f, 0}}, localToView);
    return inWorld ? isInFrustum(min, max) : Rect{Vec2(min), Vec2(max)}.overlaps(group.clip);
}

float DrawList::pixelsPerUnit() const {
    // The larger of the two scales, so a stretched node gets enough detail along its longer
    // direction.
    const float scale = std::max(glm::length(Vec3(localToView[0])), glm::length(Vec3(localToView[1])));
    if (!inWorld) return scale * screenPixelsPerUnit;
    // The lower limit avoids a division by zero for a node level with the camera or behind it.
    const float distance = std::max(localToView[3].z, std::numeric_limits<float>::epsilon());
    // With a factor of 1, a picture 1000 pixels high and a distance of 10, one unit covers 1000 /
    // 20 = 50 pixels.
    return scale * frame.world->projection[1][1] * static_cast<float>(frame.canvasPixels.y) / (2 * distance);
}

float DrawList::snapToPixelRow(float y) const {
    const float rowsPerUnit = localToView[1].y * screenPixelsPerUnit;
    // Rows have no fixed place in the world view, and a tilted line has no single row to snap to.
    if (inWorld || localToView[0].y != 0 || rowsPerUnit == 0) return y;
    const float row = (localToView[3].y - frame.windowRect.min.y) * screenPixelsPerUnit + y * rowsPerUnit;
    // At 2 rows per unit, a line at row 10.3 moves to row 10, so y changes by -0.15.
    return y + (std::round(row) - row) / rowsPerUnit;
}

} // namespace Engine
