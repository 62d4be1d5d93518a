// The HUD: the counters and buttons around the restaurant's screen.
#pragma once

#include "Common/ui/UiMoney.h"
#include "Engine/Engine.h"

namespace GameSim {
using namespace Engine;

/// A red dot that shows while its test holds, tested again every few seconds.
class UiBtnHint {
public:
    void init(const NodeRef& dot, bool (*isDue)());
    void refresh() const;

private:
    NodeRef root;
    bool (*test)() = nullptr;
};

class UiBtnTask {
public:
    void init(const NodeRef& trans);

    UiBtnHint hint;
};

/// Opens the next match-three level.
class UiBtnGame {
public:
    void init(const NodeRef& trans);
    void refresh() const;

private:
    Ref<Text> levelIdx;
};

class UiStoreGrade {
public:
    void init(const NodeRef& trans);
    void refresh() const;

private:
    Ref<Text> val;
};

class UiBorder {
public:
    void init(const NodeRef& trans);
    void show(bool shown) const { root->setActive(shown); }
    /// Sends coins flying from there to the counter.
    void flyCoinsFrom(Vec3 worldPosition) const;

    NodeRef root;
    Common::UiMoney money;
    Common::UiMoney2 money2;
    UiStoreGrade storeGrade;
    UiBtnGame btnGame;
    UiBtnTask btnTask;

private:
    UiBtnHint buildHint, foodHint, employeeHint;
};

} // namespace GameSim
