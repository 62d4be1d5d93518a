#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "debug/worldmap/UiDebug.h"

#include "support/GameTest.h"

using Home::UiDebugPanel;

namespace {

class MapDebugTest : public EngineTest {};

} // namespace

TEST_F(MapDebugTest, ATypedLevelNameMayNotReachOutsideTheLevelFolders) {
    struct Case {
        std::string typed, prefix;
        std::optional<std::string> id;
    };
    const Case cases[] = {
        // Taken as typed: 7 is not 007.
        {"7", "", "7"},
        {"007", "", "007"},
        {"垫子", UiDebugPanel::TestLevelPrefix, "../level_test/垫子"},
        {"", "", std::nullopt},
        {"", UiDebugPanel::TestLevelPrefix, std::nullopt},
        {"../level/001", "", std::nullopt},
        {"..", UiDebugPanel::TestLevelPrefix, std::nullopt},
        {"win/../../user/account", UiDebugPanel::TestLevelPrefix, std::nullopt},
        {"a\\b", "", std::nullopt},
        {"/etc/passwd", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(UiDebugPanel::levelId(c.typed, c.prefix), c.id) << c.typed;
}
