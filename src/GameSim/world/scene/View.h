// The camera. It stands still: the world, and the interface layers that belong to it, are moved instead.
#pragma once

#include <vector>

#include "Engine/Engine.h"

namespace GameSim {

using namespace Engine;

/// The layers that move together; the first is the world root.
class DragMgr {
public:
    struct Item {
        NodeRef trans;
        /// Where it stood when the drag began.
        Vec2 pos{0};
    };

    void add(const NodeRef& trans) { items.push_back({trans}); }
    void clear() { items.clear(); }
    void begin();
    void move(Vec2 offset);

    std::vector<Item> items;
};

/// Keeps the scrollable area over the whole canvas.
class DragLimit {
public:
    /// `rect` is the scrollable area around `pos`, which is in the world root's space.
    void init(Vec2 size, Vec2 pos, const Rect& rect);
    /// Shortens `offset` where it would uncover an edge. `pos` is where the world root stood when the drag began.
    void onDrag(Vec2 pos, Vec2& offset) const;

private:
    Vec2 sizeHalf{0};
    Rect scrollRect;
    Vec2 scrollRectLocalPos{0};
};

/// Points the view at a spot of the world.
namespace Look {
void exe(Vec2 pos);
void exeWithDuration(Vec2 pos, float duration);
/// `speed` is in units a second.
void exeWithSpeed(Vec2 pos, int speed);
Vec2 getCurrentPos();
} // namespace Look

/// Where the player left the view, for as long as the game runs.
namespace ViewPersist {
inline Vec2 pos{-400, 349};
void save();
void load();
} // namespace ViewPersist

} // namespace GameSim
