/*
 * Checks that a level number becomes an id of at least three digits: 7 gives 007.
 */
#include <gtest/gtest.h>

#include "Home/LevelIdxToId.h"

TEST(LevelIdxToIdTest, PadsTheNumberToThreeDigitsAndKeepsLongerOnesWhole) {
    const std::pair<int, const char*> cases[] = {{0, "000"}, {7, "007"}, {45, "045"}, {123, "123"}, {1000, "1000"}};
    for (const auto& [idx, id] : cases) EXPECT_EQ(Home::LevelIdxToId::get(idx), id) << idx;
}
