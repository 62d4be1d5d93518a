#include "Ox/extras/ui/PageSliding.h"

#include <cmath>

#include "Engine/scene/Node.h"

namespace Ox {

using namespace Engine;

namespace {

constexpr float SmoothSeconds = 0.05f;
/// In normalised scroll units: a scroll position read back from the content never quite equals the one set, so
/// the snap lands once it is this close. Even over a long row of pages it is far less than a pixel.
constexpr float LandingDistance = 1e-4f;

/// One step of a critically damped spring towards `target` that starts at rest.
float smoothDampFromRest(float current, float target, float seconds) {
    const float x = 2 / SmoothSeconds * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    return target + (current - target) * (1 + x) * decay;
}

} // namespace

void PageSliding::onAttach() {
    PointerHandler::onAttach();
    runEveryFrame();
}

void PageSliding::setPageCount(int count) {
    m_PageHValue.clear();
    for (int i = 0; i < count; ++i)
        m_PageHValue.push_back(count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0);
    CalculateActualThreshold(m_Threshold);
}

void PageSliding::setThreshold(float value) {
    m_Threshold = value;
    CalculateActualThreshold(value);
}

void PageSliding::CalculateActualThreshold(float share) {
    if (m_PageHValue.size() >= 2) m_ThresholdeActual = (m_PageHValue[1] - m_PageHValue[0]) * share;
}

void PageSliding::Init() { m_sr = owner().get<ScrollView>(); }

void PageSliding::beginDrag(const PointerEvent&) {
    m_MoveEnabled = false;
    m_HValueStart = m_sr->normalizedPosition().x;
}

void PageSliding::Check() {
    const float p = m_sr->normalizedPosition().x;
    m_TargetPageIdx = -1;
    const int count = PageCount();
    int page = 0;
    while (page < count - 1 && !(m_PageHValue[page] <= p && p <= m_PageHValue[page + 1])) ++page;
    if (page >= count - 1) return;

    m_MoveEnabled = true;
    const float moved = p - m_HValueStart;
    if (moved > m_ThresholdeActual)
        m_TargetPageIdx = page + 1;
    else if (moved < -m_ThresholdeActual)
        m_TargetPageIdx = page;
    else
        return;
    m_HValueTaget = m_PageHValue[m_TargetPageIdx];
    OnBeginSlide.emit(*this, {m_TargetPageIdx});
}

void PageSliding::Move(float seconds) {
    if (!m_MoveEnabled) return;
    const Vec2 now = m_sr->normalizedPosition();
    float next = smoothDampFromRest(now.x, m_HValueTaget, seconds);
    const bool landed = std::abs(next - m_HValueTaget) < LandingDistance;
    if (landed) next = m_HValueTaget;
    m_sr->setNormalizedPosition({next, now.y});
    if (!landed) return;
    m_MoveEnabled = false;
    OnEndSlide.emit(*this, {m_TargetPageIdx});
}

} // namespace Ox
