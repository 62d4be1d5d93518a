/*
 * Holds the process-wide parameters and result, each made on first use.
 */
#include "GameMt/rules/Param.h"

#include <charconv>

namespace GameMt {

Param& Param::ins() {
    static Param param;
    return param;
}

std::optional<int> Param::levelNumber() const {
    int number = 0;
    const char* end = id.data() + id.size();
    const auto [stop, error] = std::from_chars(id.data(), end, number);
    // from_chars stops at the first stray character, so "12a" yields 12 and only the end check
    // rejects it.
    if (id.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

GameRet& GameRet::ins() {
    static GameRet result;
    return result;
}

} // namespace GameMt
