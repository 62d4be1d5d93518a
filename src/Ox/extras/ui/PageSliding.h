// Snaps a horizontal scroll view on the same node to whole pages after a drag.
#pragma once

#include <vector>

#include "Engine/core/Signal.h"
#include "Engine/ui/Pointer.h"
#include "Engine/ui/ScrollView.h"

namespace Ox {

/// A drag longer than `Threshold` of a page goes on to the next page in its direction; a shorter one goes back to
/// where it last snapped. With fewer than two pages it never snaps.
class PageSliding : public Engine::PointerHandler {
public:
    struct EventArgsSlide {
        int PageIndex = -1;
    };
    using SlideEvent = Engine::Signal<PageSliding&, const EventArgsSlide&>;

    int PageCount() const { return static_cast<int>(m_PageHValue.size()); }
    /// Spreads the pages evenly from 0 to 1.
    void setPageCount(int count);
    float Threshold() const { return m_Threshold; }
    void setThreshold(float value);
    /// Takes the scroll view of the same node.
    void Init();
    /// One frame of snapping.
    void Move(float seconds);
    void Check();
    void CalculateActualThreshold(float share);

    /// Nothing changes it.
    int CurrentPageIndex = 0;
    /// With the page it is heading for.
    SlideEvent OnBeginSlide;
    /// With the page it reached, or -1 when it went back.
    SlideEvent OnEndSlide;

    bool handlesDrag() const override { return true; }
    void beginDrag(const Engine::PointerEvent&) override;
    void endDrag(const Engine::PointerEvent&) override { Check(); }
    void onAttach() override;
    void start() override { Init(); }
    void update(float seconds) override { Move(seconds); }

private:
    float m_Threshold = 0.2f;
    /// In normalised scroll units.
    float m_ThresholdeActual = 0;
    std::vector<float> m_PageHValue;
    float m_HValueStart = 0, m_HValueTaget = 0;
    bool m_MoveEnabled = false;
    int m_TargetPageIdx = -1;
    Engine::Ref<Engine::ScrollView> m_sr;
};

} // namespace Ox
