// Drags its descendant "Viewport/Content" inside "Viewport", with inertia and elastic edges.
#pragma once

#include "Engine/ui/Pointer.h"

namespace Engine {

class ScrollView : public Copyable<ScrollView, PointerHandler> {
public:
    NodeRef viewport() const;
    NodeRef content() const;
    void stopMovement() { velocity = Vec2(0); }
    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 value);

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Units per second.
    Vec2 velocity{0};
    /// The content moved.
    Signal<> onScroll;

    bool handlesDrag() const override { return true; }
    void beginDrag(const PointerEvent& e) override;
    void drag(const PointerEvent& e) override;
    void endDrag(const PointerEvent& e) override;
    bool scroll(float steps) override;
    void onAttach() override;
    void onHide() override;
    void load(const Element& element) override;
    void update(float seconds) override;

private:
    Vec2 axes() const { return {horizontal, vertical}; }
    /// The content positions between which no edge is uncovered.
    Rect travel() const;

    bool dragging = false;
    Vec2 grabOffset{0};
    Vec2 lastPosition{0};
};

} // namespace Engine
