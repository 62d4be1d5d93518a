// The player of the merge board: it follows the tutorial's hands, completes the goals that are met, drags equal items
// together, sells what blocks a full board, and otherwise taps a ready emitter twice, as a player would; come from
// the restaurant, it goes back there out of stamina or after a long visit.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "play/Bot.h"

namespace Play {

/// The board as a player reads it: each item's cell and picture, and the marks drawn on it.
struct SeenItem {
    Vec2i cell{0};
    /// The picture, which equal items share.
    std::string look;
    bool webbed = false;
    /// Glowing: ready to produce.
    bool readyEmitter = false;
    /// Ticked: a shown goal asks for it.
    bool wanted = false;
};

std::vector<SeenItem> seeMergeBoard();

class MergeBot : public Bot {
public:
    void act(Driver& game) override;
    std::optional<Vec2> cellCenter(Vec2i cell) const override;

private:
    bool followTutorial(Driver& game);
    bool completeGoal(Driver& game);
    bool mergePair(Driver& game, const std::vector<SeenItem>& items);
    bool emit(Driver& game, const std::vector<SeenItem>& items);
    /// `topsOnly`: only what is known to be at the top of its line.
    bool sellOne(Driver& game, const std::vector<SeenItem>& items, bool topsOnly);
    void tapTwice(Driver& game, Vec2i cell);
    /// Back to the restaurant, when the player came from there, once there is nothing to do here or after a long visit.
    bool leave(Driver& game, bool nothingToDo);

    /// Pictures whose pairs sprang back: the top of their line. A player does not try them again.
    std::set<std::string> topLevels;
    double arrived = Time::elapsed();
    double lastGoal = arrived;
    bool outOfStamina = false;
};

} // namespace Play
