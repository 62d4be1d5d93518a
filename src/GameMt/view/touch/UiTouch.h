// The player's finger on the board: a drag toward a neighbour asks for a swap, a tap on a special piece fires it.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Pointer.h"
#include "GameMt/rules/Coord.h"

namespace GameMt {

struct Cell;

/// Gestures: 0 none, 1 up, 2 right, 3 down, 4 left.
class GestureRecognition {
public:
    /// A drag shorter than this, in window pixels, is no gesture yet.
    static constexpr float thresholdPixels = 10;

    /// The gesture of the drag so far, from `posOrigin` to `pos` (canvas units).
    int exe(Engine::Vec2 pos) const;

    Engine::Vec2 posOrigin{0};
};

/// Canvas points as points of the board's piece layer. The board is drawn flat on the canvas, so no camera is needed.
class ScreenToLocal {
public:
    static ScreenToLocal& ins();
    /// Binds the piece layer of the level's board.
    void init();
    Engine::Vec2 exe(Engine::Vec2 canvasPoint) const;

    Engine::NodeRef layer;
};

class UiTouch {
public:
    static UiTouch& ins();

    /// Seconds of an accepted swap's animation, before the move flow resolves it.
    static constexpr float swapSeconds = 0.2f;
    /// Seconds that input stays off after a refused swap.
    static constexpr float denySeconds = 0.61f;

    /// Binds the node "Touch" of the level's HUD, which covers the screen above the board and under the HUD's own
    /// widgets; a HUD without one gets one. The layer starts switched off.
    void init();
    /// Switching on takes effect once the board is at rest: at once when it is, else on the first frame that finds
    /// it so. Switching off forgets such a wait.
    void setEnabled(bool val);

    void onBeginDrag(const Engine::PointerEvent& event);
    void onDrag(const Engine::PointerEvent& event);
    void onEndDrag(const Engine::PointerEvent& event);
    void onPointerUp(const Engine::PointerEvent& event);

    /// The swap that the player asks for by dragging the piece of `cellSelected` toward `gesture`.
    void swapOperate(Cell& cellSelected, int gesture);
    static Coord getCoordTarget(Coord coord, int gesture);

    Engine::NodeRef root;
    GestureRecognition recognition;
    /// 1 while the current drag started on a piece and has not asked for a swap yet.
    int state = 0;
    Cell* cellSelected = nullptr;

private:
    bool listening() const;
    void switchOn(bool val);

    /// Checks the board once a frame until it rests, while the layer waits to be switched on.
    Engine::Tween restWait;
    /// The refusal is over: input comes back only on a still board of a level that goes on.
    void afterDeny();
};

} // namespace GameMt
