/*
 * Counts a number in a text up or down over time. `Start` puts an item in the list of one shared
 * updater, made on first use, and each `update` writes the present number and drops the items that
 * are done.
 */
#include "Ox/ui/NumberRolling.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Strings.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Scenes.h"

namespace Ox {

using namespace Engine;

bool NumberRollingUpater::UpdateItem(NumberRollingItem& item, float seconds) {
    // True means finished, so an item without a text is dropped.
    if (!item.txt) return true;
    item.Elapsed += seconds;
    // A duration of 0 lands at once rather than dividing by it.
    const double t = item.duration > 0 ? std::min(static_cast<double>(item.Elapsed) / item.duration, 1.0) : 1.0;
    // From 100 to 200 over 2 seconds, 0.5 seconds give t = 0.25 and show 125. Fractions are cut
    // toward the start value, and t = 1 lands exactly on the end.
    item.txt->setText(std::to_string(item.startValue + static_cast<int64_t>(std::trunc(t * item.len))));
    return t >= 1;
}

void NumberRollingUpater::update(float seconds) {
    std::vector<NumberRollingItem> running;
    // Unfinished items are moved out, so `List` must not change during this loop.
    for (NumberRollingItem& item : List)
        if (!UpdateItem(item, seconds)) running.push_back(std::move(item));
    List = std::move(running);
}

namespace NumberRolling {

namespace {

Ref<NumberRollingUpater> updater;

NumberRollingUpater& theUpdater() {
    if (!updater) {
        const NodeRef node = Node::create("{NumberRolling}");
        Scenes::keep(node);
        updater = node->add<NumberRollingUpater>();
    }
    return *updater;
}

} // namespace

void Start(const Ref<Text>& txt, int endValue, float duration) {
    // Starts from the number now shown, or from 0 when the text is not a whole number.
    Start(txt, tryParseInt(txt->text()).value_or(0), endValue, duration);
}

void Start(const Ref<Text>& txt, int startValue, int endValue, float duration) {
    NumberRollingItem item{.startValue = startValue,
                           .endValue = endValue,
                           .len = int64_t{endValue} - startValue,
                           .duration = duration,
                           .Elapsed = 0,
                           .txt = txt};
    std::vector<NumberRollingItem>& list = theUpdater().List;
    // One item per text: a new start replaces the running one, as two would overwrite each other's
    // number on every update.
    const auto running = std::ranges::find(list, txt, &NumberRollingItem::txt);
    if (running != list.end())
        *running = std::move(item);
    else
        list.push_back(std::move(item));
}

} // namespace NumberRolling

} // namespace Ox
