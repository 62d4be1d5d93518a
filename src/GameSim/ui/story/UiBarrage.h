// Lines of news that cross the screen from right to left when a crowd is on its way.
#pragma once

#include <string>

#include "Engine/Engine.h"

namespace GameSim {

class UiBarrage {
public:
    static constexpr float CrossSeconds = 8;
    /// Where every line ends, in the strip's space, however wide the strip is.
    static constexpr float EndX = -1000;

    /// Binds the child "Barrage" of `trans` and hides its line "Text", which lines are copied from.
    void init(const Engine::NodeRef& trans);
    /// `n` lines, one every `interval` seconds, the first at once.
    void emit(const std::string& str, int n, float interval) const;
    /// One line from the strip's right edge, at a random height within it.
    void emit(const std::string& str) const;

    Engine::NodeRef root;
    Engine::NodeRef pf;
};

} // namespace GameSim
