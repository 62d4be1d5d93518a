// Developer trials beside the level. The level start runs `exe` at every start, whatever the debug switch says; the
// rest are boards and timings that a developer calls by hand while working on the rules.
#pragma once

namespace GameMt::Test {

/// The level whose tutorial shows the first prop button at its start.
inline constexpr const char* PropGuideLevel = "../level_test/垫子";
/// The string-table key of what that step says.
inline constexpr const char* PropGuideText = "道具描述";

/// The level-start hook: after the board is drawn and before the move flow and the tutorial are set up.
void exe();
/// Three plain log lines, and the prop tutorial of the test level, which replaces whatever the table gave it.
void exe7();

/// A row of fixed blocks across row 4, from column 3 to 8, with emitters over columns 3 to 5 at the top.
void exe1();
/// A 10 x 10 grid of empty cells added to the board.
void createMap();
/// Logs the special swap of a row bomb with a rainbow.
void exe3();
/// Two portals: (5, 6) to (5, 4) and (9, 6) to (1, 4).
void exe4();
void exe5();
void forVideo();
/// Times three loads of one effect template and a look-up among 1,000 keys, and logs the four lines.
void exe6();

} // namespace GameMt::Test
