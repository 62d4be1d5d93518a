// A match-three board on the shipped tables, laid from text grids.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "GameMt/rules/board/Map.h"
#include "support/GameTest.h"

namespace GameMt {
inline void PrintTo(Coord coord, std::ostream* out) { *out << coord.toString(); }
} // namespace GameMt

/// The data folder holds what the game ships; the match-three tables are loaded and the empty board is built.
class MtTest : public EngineTest {
protected:
    MtTest();

    /// Puts a table of the test's own in place of a shipped one, as the asset build would build it.
    void writeTable(const std::string& path, const std::string& tsv) const;
    /// An entity table of these rows, in every column the factory reads, loaded in place of the shipped one.
    void writeEntities(const std::string& rows) const;

    /// Lines from the top row down, one character a cell from x = 0: '1' to '5' a plain piece of that colour, 'a' a
    /// red piece under a lock, 'X' a blocker, and the special pieces 'H' row bomb, 'V' column bomb, 'C' cross bomb,
    /// 'A' area bomb, 'F' full-board bomb, 'G' flyer, 'R' rainbow; anything else empty. The last line is row 0.
    static void lay(std::string_view grid);
    /// The board as `lay` draws it.
    static std::string drawn(int width, int height);
};
