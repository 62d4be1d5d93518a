// The fall loop that settles the board after an elimination round: gravity steps, refills and portal jumps, one step
// each 0.1 s, until a step changes nothing.
#pragma once

#include <functional>

namespace GameMt {

class Fall {
public:
    static Fall& ins();

    /// Starts a loop.
    void exe();
    /// One step; schedules the next while something changed, else completes the loop.
    void exe2();
    /// Settles the board at once and hands the whole fall to the view to play, path by path; then completes as a
    /// loop in which nothing fell.
    void exe3();

    /// Whether anything fell in the loop; a loop on a settled board completes in the same frame.
    std::function<void(bool fell)> onComplete;
    /// Some step of the running or last loop moved, spawned or carried a piece.
    bool isFell = false;
    /// Some step of the running loop carried a piece through a portal.
    bool isPorted = false;
};

} // namespace GameMt
