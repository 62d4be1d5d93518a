// What passes over the restaurant's screen without taking a touch.
#pragma once

#include "Engine/Engine.h"

namespace GameSim {
using namespace Engine;

/// The ripple where a finger lifted.
class UiClickAnim {
public:
    void init(const NodeRef& trans);
    /// In the UI root's space.
    void show(Vec3 localPos) const;

    NodeRef root;
};

/// Lines of text that cross the screen from right to left.
class UiBarrage {
public:
    void init(const NodeRef& trans);
    void emit(const std::string& str) const;
    /// The first at once, the others `interval` seconds apart.
    void emit(const std::string& str, int n, float interval) const;

    NodeRef root;

private:
    NodeRef pf;
};

} // namespace GameSim
