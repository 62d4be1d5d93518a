#include "Ox/extras/ui/Countdowns.h"

#include <algorithm>
#include <cmath>

namespace Ox {

using namespace Engine;

void CountdownTime::Reset() {
    m_Stop = false;
    Current = StartingValue;
    Elapsed = 0;
}

void CountdownTime::step(float seconds) {
    if (m_Stop) return;
    Elapsed += seconds;
    Current = StartingValue - Elapsed;
    if (Current < 0) {
        Current = 0;
        m_Stop = true;
    }
    OnTick.emit(*this, Current);
}

void CountdownTimeSecond::Reset() {
    CountdownTime::Reset();
    // Told afresh, so that a countdown shorter than a second still tells its 0.
    told = false;
}

void CountdownTimeSecond::update(float seconds) {
    const bool running = !m_Stop;
    step(seconds);
    if (!running) return;
    const int whole = static_cast<int>(CountdownTime::Current);
    if (told && whole == Current) return;
    told = true;
    Current = whole;
    OnTick.emit(*this, whole);
}

void CountdownProgressImage::Refresh() {
    // No total is no time: it is over at once.
    m_Percentage = Total > 0 ? std::max(Left / Total, 0.0f) : 0;
    Target->fillAmount = m_Percentage;
}

void CountdownProgressImage::update(float seconds) {
    if (m_Stop) return;
    Left -= seconds;
    Refresh();
    if (m_Percentage > 0) return;
    Target->fillAmount = 0;
    m_Stop = true;
    OnTimeout.emit(*this);
}

} // namespace Ox
