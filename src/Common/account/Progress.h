// How far the player has come through the match-three levels.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Common {

struct GameProgress {
    struct PassResult {
        /// 0 to 3.
        int star = 0;
    };
    struct Linear {
        /// The next level to play, from 1; every won level adds one.
        int idx = 1;
        /// The stars of won levels by level number.
        std::map<int, PassResult> passResults;
    };

    Linear linear1;
};

/// A text form of the stars: "level,stars|" for each level in order.
namespace LinearPassResultSerialize {
std::string toString(const std::map<int, GameProgress::PassResult>& passResults);
/// Replaces the map's content. A number that cannot be read throws `Engine::ParseError`.
void parse(std::string_view text, std::map<int, GameProgress::PassResult>& passResults);
} // namespace LinearPassResultSerialize

} // namespace Common
