// Counts the number in a text up or down to a target. It runs on a component of its own, not on a tween, so it
// survives a scene's kill of all tweens; a new rolling on a text replaces the running one.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/ui/Text.h"

namespace Ox {

struct NumberRollingItem {
    int startValue = 0, endValue = 0;
    /// `endValue - startValue`, which may not fit an int.
    int64_t len = 0;
    float duration = 0, Elapsed = 0;
    Engine::Ref<Engine::Text> txt;
};

/// The one updater, on the node "{NumberRolling}", which is kept across scenes.
class NumberRollingUpater : public Engine::Component {
public:
    /// One frame of one item; true when it is finished, also when its text is gone.
    static bool UpdateItem(NumberRollingItem& item, float seconds);

    /// In the order in which the texts first rolled.
    std::vector<NumberRollingItem> List;

    void onAttach() override { runEveryFrame(); }
    void update(float seconds) override;
};

namespace NumberRolling {

/// From the number shown, or from 0 when the text is not a whole number.
void Start(const Engine::Ref<Engine::Text>& txt, int endValue, float duration);
void Start(const Engine::Ref<Engine::Text>& txt, int startValue, int endValue, float duration);

} // namespace NumberRolling

} // namespace Ox
