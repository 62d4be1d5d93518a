// Every role of the restaurant on one floor, each walking a small square and stopping at the corners to play its
// clips in turn, with the props in hand that go with them: for the eye and for play tests of the people's content.
#pragma once

#include <string>
#include <vector>

#include "Engine/Engine.h"
#include "Engine/anim/Animator.h"

namespace Bistro::Debug {

/// On a node of the scene ("Floor"); the roles stand in rows below it.
class CastScene : public Engine::Component {
public:
    void onAttach() override { runEveryFrame(); }
    void start() override;

private:
    struct Walker {
        Engine::NodeRef root, main;
        /// Props in the right hand, shown with the clips that use them; none for the cats.
        Engine::NodeRef plate, fork, bag;
        bool shopper = false;
        Engine::Ref<Engine::Animator> animator;
        Engine::Vec2 home;
        std::vector<std::string> clips;
        int corner = 0, clip = 0;
    };

    void walkOn(Walker& walker);
    static void showProps(const Walker& walker, const std::string& clip);

    std::vector<Walker> walkers;
};

} // namespace Bistro::Debug
