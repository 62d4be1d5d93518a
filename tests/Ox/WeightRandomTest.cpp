#include <gmock/gmock.h>

#include <map>

#include "Ox/util/WeightRandom.h"

using namespace Ox;

namespace {

WeightRandom weights(std::initializer_list<std::pair<const char*, int>> items) {
    WeightRandom random;
    for (const auto& [id, weight] : items) random.add(id, weight);
    return random;
}

} // namespace

TEST(WeightRandom, EachItemOwnsTheDrawsOfItsWeight) {
    const WeightRandom random = weights({{"a", 1}, {"b", 0}, {"c", 3}, {"a", 2}});
    EXPECT_EQ(random.weightCount, 6);
    const std::map<int, const char*> owner = {{0, "a"}, {1, "c"}, {2, "c"}, {3, "c"}, {4, "a"}, {5, "a"}};

    // The same seed twice: one to draw as the choice does, one for the choice itself.
    Engine::Random draws(42), source(42);
    std::map<std::string, int> chosen;
    for (int i = 0; i < 300; ++i) {
        const std::optional<std::string> id = random.extract(source);
        ASSERT_EQ(id, owner.at(draws.range(0, random.weightCount)));
        ++chosen[*id];
    }
    EXPECT_EQ(chosen.count("b"), 0u);
    EXPECT_EQ(chosen.size(), 2u);
}

TEST(WeightRandom, DrawsFromTheGamesSourceByDefault) {
    const WeightRandom random = weights({{"a", 1}, {"c", 3}});
    Engine::Random draws = Engine::Random::global();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(random.extract(), draws.range(0, 4) == 0 ? "a" : "c");
}

TEST(WeightRandom, NothingWithoutWeight) {
    EXPECT_EQ(weights({{"b", 0}}).extract(), std::nullopt);
    EXPECT_EQ(WeightRandom().extract(), std::nullopt);

    WeightRandom random = weights({{"a", 5}});
    random.reset();
    EXPECT_EQ(random.extract(), std::nullopt);
    random.add("c", 1);
    EXPECT_EQ(random.extract(), "c");
}
