// The camera. It stands still: the world, and the interface layers that belong to it, move instead.
#pragma once

#include <vector>

#include "Engine/scene/Node.h"

namespace GameSim {

using Engine::Vec2;
using Engine::Vec3;

/// The layers that move together; the first is the world root, which tells where the view is.
class DragMgr {
public:
    struct Item {
        Engine::NodeRef trans;
        /// Its local x and y when the drag began.
        Vec2 pos{0};
    };

    void add(const Engine::NodeRef& trans);
    void clear();
    void begin();
    /// Each layer at where the drag began, plus `offset`, on z 0.
    void move(Vec2 offset);

    std::vector<Item> items;
};

/// Keeps the scrollable area over the whole canvas.
class DragLimit {
public:
    /// `size` is the canvas's, once it is fitted to the screen; `rect` is the scrollable area in the space of its node,
    /// which stands at `pos` in the world root.
    void init(Vec2 size, Vec2 pos, const Engine::Rect& rect);
    /// Shortens `offset` where it would uncover an edge of the canvas. `pos` is where the world root stood when the
    /// drag began. An area narrower than the canvas keeps its minimum edge on the canvas's.
    void onDrag(Vec2 pos, Vec2& offset) const;

    Vec2 size{0};
    Vec2 sizeHalf{0};
    Engine::Rect scrollRect;
    Vec2 scrollRectLocalPos{0};
};

/// Points the view at a spot of the world root, with no limit.
namespace Look {
void exe(Vec3 pos);
/// Pans over `duration` seconds.
void exeWithDuration(Vec3 pos, float duration);
/// `speed` is in world units a second.
void exeWithSpeed(Vec3 pos, int speed);
Vec3 getCurrentPos();
} // namespace Look

/// Where the player left the view, for as long as the game runs.
namespace ViewPersist {
inline constexpr Vec3 FirstView{-400, 349, 0};
inline Vec3 pos = FirstView;
void save();
void load();
} // namespace ViewPersist

} // namespace GameSim
