// The arithmetic between `${` and `}` in markup.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// The value of a variable, or null when there is none of that name.
using VariableLookup = std::function<const std::string*(std::string_view name)>;

/// Replaces every `${...}` in `text` by its value. Throws `ParseError`.
std::string substitute(std::string_view text, const VariableLookup& lookup);

/// "", "0" and "false" are false.
bool isTruthy(std::string_view value);

} // namespace Engine
