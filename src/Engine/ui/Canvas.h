// The screen, and the roots that are drawn flat on it.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

namespace Screen {

/// Wholly visible unless `Canvas::setMatch` fixed a side that the window's shape does not suit; the canvas grows
/// beyond it along the other axis to fill the window.
inline const Vec2 DesignSize{750, 1334};
/// The most it grows to. A window of a more extreme shape shows a mat beside it.
inline const Vec2 MaxCanvasSize{1000, 1750};

void setPixelSize(Vec2i pixels);
Vec2i pixelSize();
/// In canvas units.
Vec2 canvasSize();
float pixelsPerUnit();
/// Between window pixels from the top left and canvas world space.
Vec2 toWorld(Vec2 pixel);
Vec2 toPixel(Vec2 world);

} // namespace Screen

/// Makes a root a canvas: its rectangle always covers the screen.
class Canvas : public Copyable<Canvas> {
public:
    /// Which side of `Screen::DesignSize` fills the window exactly.
    enum class Match { Width, Height };
    /// The side chosen with `setMatch`, or else the one that keeps all of `Screen::DesignSize` in view.
    static Match match();
    /// Fixes the side that fills the window for every canvas, until another is chosen. False when it already was.
    static bool setMatch(Match side);

    /// The shown canvases from back to front.
    static std::vector<Node*> inDrawOrder();

    /// A higher order is drawn later and hit first.
    int order = 0;

    void onAttach() override;
    void load(const Element& element) override;
};

} // namespace Engine
