/*
 * Reads figures and marks off the interface as a player sees them, and does the taps and scrolls
 * that go with them. Amounts all come through the text of a node, cleaned of tags and searched for
 * digits. A missing node gives an empty text, no amount or false, so the result of a search can be
 * passed straight in.
 */
#include "play/bots/Seen.h"

#include <cctype>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"

namespace Play {
namespace {

/// A slow drag leaves a list with little speed of its own.
constexpr double ScrollDragSeconds = 0.6;
constexpr double ScrollSettleSeconds = 0.4;
/// The most of the viewport's height that one drag moves the list.
constexpr float ScrollStepShare = 0.4f;
// Twelve drags of 0.4 of the height carry the list at most about 4.8 viewport heights.
constexpr int ScrollTries = 12;

} // namespace

std::string shownText(const NodeRef& node) {
    if (!node) return {};
    const Ref<Text> text = node->tryGet<Text>();
    if (text) return text->text();
    // Only a node with no text of its own is read through one below it.
    const Ref<Text> below = node->firstBelow<Text>();
    return below ? below->text() : std::string();
}

std::optional<int> amountOf(const NodeRef& node) { return amountOf(shownText(node)); }

// Gives the first unbroken run of digits outside tags: "<color=#00ff00>x25</color>" becomes "x25"
// and gives 25. A text without digits gives none, not zero.
std::optional<int> amountOf(std::string_view marked) {
    // A colour tag is markup, not part of the amount.
    std::string text;
    for (size_t at = 0; at < marked.size(); ++at) {
        if (marked[at] == '<') {
            const size_t close = marked.find('>', at);
            if (close == std::string_view::npos) break;
            at = close;
        } else {
            text += marked[at];
        }
    }
    size_t at = 0;
    while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    if (at == text.size()) return std::nullopt;
    long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // A figure this large gives none, as a longer one would not fit the int returned.
        if (value > 2'000'000'000) return std::nullopt;
    }
    return static_cast<int>(value);
}

bool barFull(const NodeRef& node) {
    const std::string text = shownText(node);
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return false;
    const std::optional<int> done = amountOf(text.substr(0, slash));
    const std::optional<int> needed = amountOf(text.substr(slash + 1));
    // Both halves need a figure: "3/5" is not full, "5/5" and "6/5" are.
    return done && needed && *done >= *needed;
}

bool dimmed(const NodeRef& node) {
    const Ref<Image> picture = node ? node->firstBelow<Image>() : nullptr;
    return picture && picture->color.a < 1;
}

std::optional<int> amountAt(const Driver& game, std::string_view tail) { return amountOf(game.tryFind(tail)); }

bool marked(const NodeRef& node, std::string_view name) {
    const NodeRef mark = node ? node->tryFind(name) : NodeRef{};
    return mark && mark->isShown();
}

bool scrollIntoView(Driver& game, const NodeRef& viewport, const NodeRef& node) {
    for (int tries = 0; tries < ScrollTries && node && viewport; ++tries) {
        const Rect view = viewport->worldRect();
        const Rect target = node->worldRect();
        if (view.contains(target.center()) && game.canTap(node)) return true;
        const float step = view.size().y * ScrollStepShare;
        // With a viewport 500 high centred at 300 and a target at 900, the wanted -600 is held to
        // -200; the places are read afresh before the next drag.
        const float offset = std::clamp(view.center().y - target.center().y, -step, step);
        const Vec2 from = view.center();
        game.drag(from, from + Vec2(0, offset), ScrollDragSeconds);
        game.wait(ScrollSettleSeconds);
    }
    // The last drag may have brought the node within reach, and the loop has not looked since.
    return node && game.canTap(node);
}

bool tapIfShown(Driver& game, const NodeRef& node, double pause) {
    if (!node || !game.canTap(node)) return false;
    game.tap(node);
    game.wait(pause);
    return true;
}

bool tapIfShown(Driver& game, std::string_view tail, double pause) {
    return tapIfShown(game, game.tryFind(tail), pause);
}

} // namespace Play
