// Rows, columns, grids, and nodes that take the size of what they hold. Shown layouts are redone every frame.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// Places the active children of its node, each at its own size. A child with `LayoutIgnore` is left alone.
class Layout : public Copyable<Layout> {
public:
    enum class Flow { Row, Column, Grid };

    /// Redoes every layout and fitter at and below `root` now, so that positions can be read.
    static void rebuild(const NodeRef& root);
    /// For the frame loop.
    static void rebuildShown();

    Flow flow = Flow::Row;
    Vec2 gap{0};
    Insets padding;
    /// Where the children stand in spare room: (0, 1) is top left.
    Vec2 align{0.5f};
    /// For a grid, whose cells are as large as its largest child; 0 takes as many as fit.
    int columns = 0;
    /// The node takes the width or the height of its children and padding.
    bool fitWidth = false, fitHeight = false;
    /// The least size that fitting gives.
    Vec2 minSize{0};

    void onAttach() override;
    void load(const Element& element) override;
    void arrange();
};

/// Gives its node the size that the node's text or image would like.
class Fitter : public Copyable<Fitter> {
public:
    bool fitWidth = false, fitHeight = false;
    /// Beyond this width a text wraps; 0 is no limit.
    float maxWidth = 0;

    void onAttach() override;
    void load(const Element& element) override;
    void arrange();
};

class LayoutIgnore : public Copyable<LayoutIgnore> {};

} // namespace Engine
