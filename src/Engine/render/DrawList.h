// What components draw into. It walks the scene and turns their quads and meshes into a `Frame`; it needs no GL.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "Engine/render/Frame.h"
#include "Engine/render/ShelfPacker.h"

namespace Engine {

class Camera;
class Node;
struct Sprite;

/// A texture and a part of it; `uv.min` belongs to a quad's bottom left corner.
struct Picture {
    Picture() = default;
    Picture(Texture source, const Rect& part) : texture(source), uv(part) {}
    /// No sprite is plain white.
    explicit Picture(const Sprite* sprite);

    /// `part` is in fractions from the bottom left.
    Picture cropped(const Rect& part) const { return {texture, {uvAt(part.min), uvAt(part.max)}}; }
    Vec2 uvAt(Vec2 fraction) const { return uv.min + uv.size() * fraction; }

    Texture texture = Texture::None;
    Rect uv;
};

class DrawList {
public:
    /// Draws the whole scene. The frame is valid until the next call.
    const Frame& build();

    // For components. "Local" is the space of the node being drawn, and "world" that of `Node::worldMatrix`.

    /// The colour under the node's group alpha and pressed look.
    Paint paint(Color color, bool additive = false) const;
    void rect(const Rect& local, const Picture& picture, Paint paint);
    void localQuad(Quad quad, Texture texture);
    void worldQuad(Quad quad, Texture texture);
    /// `bones` lead to world space; a mesh without bones has the one of its node.
    void mesh(const MeshAsset& asset, std::span<const Mat4> bones, Color tint);

    /// Whether any of a local rectangle may be seen: a quick way out for what is costly to draw.
    bool isVisible(const Rect& local) const;
    /// How many pixels a local unit is long on the screen.
    float pixelsPerUnit() const;
    /// The nearest local height that lies between two rows of pixels; `y` itself when the node is turned.
    float snapToPixelRow(float y) const;

    /// Runs `draw` with the clip narrowed to a world rectangle.
    template <class Draw>
    void clippedTo(const Rect& world, Draw&& draw) {
        const Rect outer = group.clip;
        narrowClip(world);
        draw();
        group.clip = outer;
    }

private:
    /// What a node inherits from its ancestors.
    struct Group {
        Color tint = White;
        /// In view space, which for a canvas is its world space after the pressed look.
        Rect clip;
        /// From world to view space, or null when they are the same.
        const Mat4* view = nullptr;
        /// In the camera's world, flat things are drawn from far to near, but a subtree of them keeps its order.
        bool hasDepth = false;
        float depth = 0;
    };
    struct WorldQuad {
        Quad quad;
        Texture texture;
        float depth;
    };

    void buildOnce();
    void reset();
    void drawWorld(const Camera& camera);
    void drawMat();
    void visit(const Node& node);
    void drawComponents(const Node& node);
    void showPress(const Node& node);
    void narrowClip(const Rect& world);
    void addViewQuad(const Quad& quad, Texture texture);
    void addFigure(MeshDraw draw, Vec3 min, Vec3 max);
    bool isInFrustum(Vec3 min, Vec3 max) const;
    void gatherWorldMeshes();

    Frame frame;
    Group group;
    Mat4 localToView{1};
    bool inWorld = false;
    Rect canvasRect;
    float screenPixelsPerUnit = 1;

    const Node* pressedNode = nullptr;
    float pressAmount = 0;
    Mat4 pressedView{1};

    /// The children still to be visited, of every node on the way down.
    std::vector<Node*> pending;
    std::vector<WorldQuad> unsortedWorldQuads;
    /// Where each kind of opaque world mesh first came in this frame.
    std::unordered_map<const MeshAsset*, std::array<int, 2>> firstOfKind;

    ShelfPacker figureCells{Vec2i(0)};
    float figureSamplesPerPixel = 0;
    bool figuresOverflowed = false;
};

} // namespace Engine
