// The match-three board's pictures at work on one screen: every piece's animator states on demand, the belt tiles
// and portals as the board lays them, and the break effects over and over.
#pragma once

#include <string>
#include <vector>

#include "Engine/scene/Component.h"

namespace Bistro::Debug {

/// On the scene's canvas. "btnState" steps every piece of the board and the shelf to its next state.
class PieceShelf : public Engine::Component {
public:
    void onAttach() override;
    void start() override;

private:
    void layBelts();
    void layPortals();
    void layEffects();
    void layBoardMarks();
    void nextState();

    Engine::NodeRef root;
    size_t state = 0;
};

} // namespace Bistro::Debug
