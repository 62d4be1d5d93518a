// What the developer overlays share: a toggle that shows and hides a panel of sections, and the look-ups by which a
// section wires its buttons and reads its fields. Every button calls an operation of the game with fixed values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"

namespace Bistro::Debug {

/// Gives every button of the overlay the click sound, hides the panel, lets "btnDebug" show and hide it, and shows
/// the overlay only while the debug switch is on.
void bindOverlay(const Engine::NodeRef& overlay, const Engine::NodeRef& panel);
/// A section is found by name anywhere below the panel, since the panel scrolls.
Engine::NodeRef section(const Engine::NodeRef& panel, std::string_view name);
/// The button `path` of the section runs `action` when clicked. Its first name is looked for anywhere below the
/// section, since a section lays its controls out as it likes.
void onClick(const Engine::NodeRef& section, std::string_view path, Engine::Action action);
Engine::Ref<Engine::InputField> field(const Engine::NodeRef& section, std::string_view path);
/// The first input field among the section's children.
Engine::Ref<Engine::InputField> firstField(const Engine::NodeRef& section);
/// The typed text as a whole number; none for any other text.
std::optional<int> wholeNumber(const Engine::Ref<Engine::InputField>& input);
/// The first `count` whole numbers of a text that separates them by ",", empty pieces skipped; none when there are
/// fewer, or when a piece is not a whole number.
std::optional<std::vector<int>> wholeNumbers(std::string_view text, size_t count);
/// The advert service's "btnInit" and "btnVideo", whose video pays nothing.
void wireAdvert(const Engine::NodeRef& section);
/// "btnInit", "btnDownload", "btnUpload" and "btnConfig", trials of a server that the game does not have, and the
/// field "LocalID" filled with the device's identifier.
void wireServerTrials(const Engine::NodeRef& section);
/// Whether a dialogue group of this id can be played; an unknown one is logged.
bool knowsDialogue(const std::string& groupId);

} // namespace Bistro::Debug
