/*
 * Checks that the role templates are sorted into separate tables by their group and that a second
 * init loads nothing. A small template file stands in for the real one, and the loads are counted
 * through the log.
 */
#include <gtest/gtest.h>

#include "GameSim/world/scene/Prefab.h"

#include "Engine/Components.h"
#include "Engine/core/Log.h"
#include "support/GameTest.h"

using namespace GameSim;

namespace {

class PrefabTest : public EngineTest {};

} // namespace

TEST_F(PrefabTest, RoleTemplatesAreSortedByGroupAndLoadedOncePerProcess) {
    Engine::registerEngineComponents();
    ship("templates/Game2/Misc/Role.xml", R"(<node>
        <node name="Waiter"><node name="Waiter_Male_001"/><node name="Waiter_Female_001"/></node>
        <node name="Cat"><node name="Cat_001"/></node>
        <node name="Addition"><node name="RoleMoveTrack"/></node>
        <node name="Effect"><node name="Upgrade"/></node>
    </node>)");
    int loads = 0;
    const int listener = Engine::Log::addListener([&](const Engine::Log::Entry& entry) {
        // The count rests on the opening words of this log message, so a change to them there must
        // be made here too.
        if (entry.message.starts_with("载入Role预制耗时：")) ++loads;
    });
    PrefabRole::ins().init();
    PrefabRole::ins().init();
    // The listener holds a reference to the local counter and must be gone before the test
    // returns.
    Engine::Log::removeListener(listener);

    EXPECT_EQ(loads, 1);
    const auto& data = PrefabRole::ins().data;
    // Two waiters and one cat; the additions and effects have tables of their own.
    EXPECT_EQ(data.size(), 3u);
    EXPECT_TRUE(data.contains("Waiter_Female_001") && data.contains("Cat_001"));
    EXPECT_TRUE(PrefabRole::ins().addition.contains("RoleMoveTrack"));
    EXPECT_TRUE(PrefabRole::ins().effect.contains("Upgrade"));
    EXPECT_FALSE(data.contains("Waiter"));
}
