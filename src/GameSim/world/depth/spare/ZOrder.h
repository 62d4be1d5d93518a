// The first depth sorter, by screen height alone. Depth sorting by footprints has replaced it.
#pragma once

#include <vector>

#include "Engine/scene/Node.h"

namespace GameSim {

class ZOrder {
public:
    static constexpr int DefaultZInterval = 80;
    static constexpr float PeriodSeconds = 0.3f;

    struct Item {
        Engine::NodeRef tar;
        Engine::Vec3 offset{0};
        int zInterval = DefaultZInterval;
    };

    static ZOrder& ins();

    void add(const Engine::NodeRef& trans);
    /// Once per transform; an interval of 0 or less keeps the default.
    void add(const Engine::NodeRef& trans, Engine::Vec3 offset, int zInterval);
    void remove(const Engine::NodeRef& trans);
    void clear();
    void start();
    void exe();
    /// Lower on screen first.
    static bool compare(const Item& a, const Item& b);

    std::vector<Item> list;
};

} // namespace GameSim
