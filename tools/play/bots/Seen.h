// What the bots read off the screen as a player would: labels, amounts, marks, and lists scrolled into view.
#pragma once

#include <optional>
#include <string>

#include "play/Driver.h"

namespace Play {

/// The text of the label at or below `node`, or empty.
std::string shownText(const NodeRef& node);
/// The whole number that a label shows ("1500", "3 / 10" reads 3), or none.
std::optional<int> amountOf(const NodeRef& node);
std::optional<int> amountOf(std::string_view text);
/// Whether a bar's label that reads "done / needed" shows enough done.
bool barFull(const NodeRef& node);
/// Whether the first picture at or below the node is drawn dimmed, as a button that is off is.
bool dimmed(const NodeRef& node);
/// The amount that the visible node `tail` shows, or none.
std::optional<int> amountAt(const Driver& game, std::string_view tail);
/// Whether the child `name` of `node` is shown.
bool marked(const NodeRef& node, std::string_view name);
/// Drags the list that `viewport` shows until `node` can be tapped; returns whether it can.
bool scrollIntoView(Driver& game, const NodeRef& viewport, const NodeRef& node);
/// Taps the node when it can be tapped, and waits a moment; returns whether it did.
bool tapIfShown(Driver& game, const NodeRef& node, double pause);
bool tapIfShown(Driver& game, std::string_view tail, double pause);

} // namespace Play
