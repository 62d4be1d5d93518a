// The player of a match-three level: it looks at the board's pieces and the goals, weighs every swap it can see, and
// drags the best one, as a player would; at the end it goes through the reward, or leaves a lost level.
#pragma once

#include <string>
#include <vector>

#include "play/Bot.h"

namespace Play {

/// A board as a player reads it: what stands in each cell and whether it can be moved.
struct SeenBoard {
    struct Piece {
        /// Empty for a cell with nothing in it.
        std::string kind;
        /// The colour it matches by; empty for a piece that never matches.
        std::string colour;
        bool special = false;
        bool movable = false;
        /// A goal stands on, under or beside it.
        bool nearGoal = false;
    };

    int width = 0, height = 0;
    std::vector<Piece> cells;
    std::vector<std::string> goals;

    const Piece* at(Vec2i cell) const;
    bool isGoal(const std::string& kind) const;
    /// A collectable of the goals stands somewhere above the cell, and comes down when the cell is cleared.
    bool underCollectable(Vec2i cell) const;
};

struct Swipe {
    Vec2i from, to;
    int score = 0;
};

/// Every swap on `board` that does something, with how much it is worth.
std::vector<Swipe> weighSwipes(const SeenBoard& board);

class GameBot : public Bot {
public:
    /// How the bot picks among the swipes that do something.
    enum class Aim {
        /// The one worth most, as a player going for the goals would.
        Goals,
        /// Any one, as a player who does not look ahead would.
        Anything,
    };

    explicit GameBot(Aim aim = Aim::Goals) : aim(aim) {}

    void act(Driver& game) override;
    std::optional<Vec2> cellCenter(Vec2i cell) const override;

private:
    void tapSpecial(Driver& game, const SeenBoard& board, std::vector<std::string> seen);
    /// Goes through the end of a level and the tutorial's words; returns whether there was any to go through.
    bool finishLevel(Driver& game);

    Aim aim;
    /// What a swipe (or, from a cell to itself, a tap) refused by the board taught: it is not tried again until the
    /// board changes.
    std::vector<std::pair<Vec2i, Vec2i>> refused;
    std::vector<std::string> lastSeen;
};

/// The board of the running level as it stands.
SeenBoard seeBoard();
/// Whether the board takes a swipe now, as it does once its pieces have come to rest.
bool boardTakesInput();

} // namespace Play
