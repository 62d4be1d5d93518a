// What the level's view shows when the board is put back from a snapshot or reshuffled, and the hints between moves.
// The view sets these hooks when it starts; an unset hook shows nothing, so the rules run the same without a view.
#pragma once

#include <functional>
#include <string>

namespace GameMt {

struct Entity;

struct BoardViews {
    static BoardViews& ins() {
        static BoardViews views;
        return views;
    }

    /// A new entity gets its view, a copy of the template at `loadPath` (empty for a kind that has none).
    std::function<void(Entity& entity, const std::string& loadPath)> createView;
    /// An idle entity is taken from the pool again: its view starts over.
    std::function<void(Entity& entity)> reuseView;

    /// A piece laid on the board, by the level file or an undo, shows its hit points and plays its appear animation.
    std::function<void(Entity& entity)> appear;
    /// A piece shows its hit points only (a coalition member).
    std::function<void(Entity& entity)> showHp;
    /// Every piece is drawn where it stands, and the goal, move and star displays are refreshed.
    std::function<void()> redraw;
    /// The hints stop blinking, or start on the last search's result.
    std::function<void()> hintStop;
    std::function<void()> hintStart;
    /// Every view moves to its piece's new cell, then `done` runs; unset, `done` runs at once.
    std::function<void(std::function<void()> done)> rearrange;
};

} // namespace GameMt
