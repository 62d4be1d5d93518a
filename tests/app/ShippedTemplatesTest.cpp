// Every shipped template and scene builds, once the game has started and unpacked what it ships: a broken one fails
// here with its file and line.
#include <gmock/gmock.h>

#include "Engine/scene/Templates.h"
#include "support/GameTest.h"

namespace {

using ShippedTemplatesTest = GameTest;

TEST_F(ShippedTemplatesTest, EveryTemplateAndSceneBuilds) {
    start().run("until btnStart");
    EXPECT_THAT(Engine::Templates::checkAll(), testing::IsEmpty());
}

} // namespace
