/*
 * Builds small text tables under one header and has the converter turn their rows into objects in
 * a map keyed by id. The record type lists the members it may fill, and the tests read the map
 * back to see which member was written, what type was made and what a repeated id does.
 */
#include <gtest/gtest.h>

#include "GameMt/view/test/TableConvert3.h"

namespace {

struct Dish {
    virtual ~Dish() = default;

    std::string id;
    int price = 0;
    std::string name;

    // The column Name is registered both as a field and as this property. The marks tell the two
    // apart: "Pie" stored as "«Pie»" came through the setter.
    void setName(const std::string& value) { name = "«" + value + "»"; }

    static const Ox::RecordType& recordType() {
        static const auto members = Ox::RecordMembers<Dish>()
                                        .field("id", &Dish::id)
                                        .field("Price", &Dish::price)
                                        .field("Name", &Dish::name)
                                        .property("Name", &Dish::setName);
        return members;
    }
};

struct Special : Dish {};

const Ox::Grid Header{{"id", "Price", "Name"}};

Ox::Grid table(std::initializer_list<std::vector<std::string>> rows) {
    Ox::Grid grid = Header;
    grid.insert(grid.end(), rows);
    return grid;
}

} // namespace

TEST(TableConvert3Test, MakesAnObjectARowKeyedByIdWithPropertiesBeforeFields) {
    std::map<std::string, Dish> dishes;
    GameMt::TableConvert3::exe(table({{"pie", "12", "Pie"}, {"", "3", "Tea"}}), 0, dishes);
    ASSERT_EQ(dishes.size(), 2u);
    EXPECT_EQ(dishes.at("pie").price, 12);
    EXPECT_EQ(dishes.at("pie").name, "«Pie»");
    EXPECT_EQ(dishes.at("").name, "«Tea»") << "a row without an id is kept under an empty one";

    std::map<std::string, std::unique_ptr<Dish>> specials;
    // Special adds no members, so the cast is the proof that the second type was built and not a
    // plain Dish.
    GameMt::TableConvert3::exe<Dish, Special>(table({{"soup", "7", "Soup"}}), 0, specials);
    EXPECT_NE(dynamic_cast<Special*>(specials.at("soup").get()), nullptr);
}

TEST(TableConvert3Test, StopsAtARepeatedId) {
    std::map<std::string, Dish> dishes;
    EXPECT_THROW(GameMt::TableConvert3::exe(table({{"pie", "1", "A"}, {"pie", "2", "B"}}), 0, dishes), Ox::TableError);
}
