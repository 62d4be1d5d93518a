/*
 * Shows a count against its maximum, as text and as a filled share of an image.
 */
#include "Common/ui/UiProgress.h"

#include <fmt/core.h>

namespace Common {

namespace {
constexpr float UnsetFill = 0.5f;
}

void UiProgress::init(Engine::NodeRef trans) {
    root = std::move(trans);
    text = root->firstBelow<Engine::Text>();
    val = root->get<Engine::Image>("val");
    val->fillAmount = UnsetFill;
}

void UiProgress::setVal(int current, int max) const {
    text->setText(fmt::format("{} / {}", current, max));
    // Cast before dividing: 3 of 4 fills 0.75, where integer division would give 0.
    val->fillAmount = static_cast<float>(current) / static_cast<float>(max);
}

} // namespace Common
