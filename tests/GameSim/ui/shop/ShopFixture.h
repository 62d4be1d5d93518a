// The real restaurant scene with the HUD over it, stood up as a new game: the saved furniture placed, the interface
// bound and the store grade worked out, as the restaurant's start does.
#pragma once

#include <string>

#include "support/GameTest.h"

class ShopTest : public GameTest {
protected:
    /// Enters the restaurant. `prepare` runs once the tables and the new game are in place, before the world is
    /// stood up from them.
    void enter(const std::function<void()>& prepare = {});
    /// Taken into PLAY_SHOTS when it is set, for the eye; nothing otherwise.
    void shot(const std::string& name) const;
    /// Runs until the node at the path is visible.
    Engine::NodeRef until(const std::string& path) const;
    void tap(const std::string& path) const;
};
