/*
 * Checks what the account keeps across a trip through user/account.xml, and then the small helpers
 * for counts, XML lists and pass results on their own. The AccountTest cases change the account
 * singleton or write the file by hand, then call reload() to stand for a restart. savedRoot()
 * looks at the written XML itself, so that the file's layout is tested apart from the loader. The
 * helper tests at the end touch neither the file nor the singleton.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>
#include <set>

#include "Common/account/Account.h"
#include "Common/account/XmlHelper.h"
#include "support/GameTest.h"

using namespace Common;
using GameMt::PropType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

/// The names of an element's children, or of their `k` attributes.
std::vector<std::string> childNames(pugi::xml_node node, const char* attribute = nullptr) {
    // An element without the attribute adds an empty string, as pugixml gives "" for a missing
    // one, so a gap shows up in the comparison instead of being skipped.
    std::vector<std::string> names;
    for (pugi::xml_node child : node.children())
        names.push_back(attribute ? child.attribute(attribute).value() : child.name());
    return names;
}

} // namespace

class AccountTest : public EngineTest {
protected:
    /// What a restart does: a new account, then the file.
    static Account& reload() {
        // Assigned into the existing object, so references to the account taken before a reload
        // stay valid and show the loaded values.
        Account::ins() = Account();
        AccountPersist::load();
        return Account::ins();
    }

    pugi::xml_node savedRoot() {
        saved.load_string(readData("user/account.xml").c_str());
        return saved.child("Root");
    }

    // A member because the nodes that savedRoot() returns point into it. Another call loads the
    // document anew, and nodes from the call before must not be used after that.
    pugi::xml_document saved;
};

TEST_F(AccountTest, ANewPlayerStartsWithTheGiftsAndTheFirstSaveListsThemInOrder) {
    const Account& account = reload();
    EXPECT_EQ(account.money, 500);
    EXPECT_EQ(account.money2 + account.money3 + account.money4, 0);
    EXPECT_EQ(account.muscle.current, 5);
    EXPECT_EQ(account.muscle.max, 5);
    EXPECT_EQ(account.progress.linear1.idx, 1);

    AccountPersist::save();
    const pugi::xml_node root = savedRoot();
    // ElementsAre checks the order and that nothing else is there: without stars no element for
    // pass results is written, and the stamina maximum is not saved either.
    EXPECT_THAT(childNames(root), ElementsAre("Money", "Money2", "Money3", "Money4", "Mt_ProgressIndex",
                                              "Mt_MuscleCurrent", "Mt_PropCount", "Mt_BoosterCount"));
    EXPECT_STREQ(root.child_value("Money"), "500");
    EXPECT_THAT(childNames(root.child("Mt_PropCount"), "k"),
                ElementsAre("Hammer", "AttackH", "AttackV", "AttackPath", "Rearrange", "Rollback"));
    EXPECT_THAT(childNames(root.child("Mt_BoosterCount"), "k"), ElementsAre("BombH", "BombArea", "Rainbow"));
    // These loops would pass on empty lists. The key lists checked above make sure that there are
    // six props and three boosters to look at.
    for (pugi::xml_node item : root.child("Mt_PropCount").children()) EXPECT_STREQ(item.attribute("v").value(), "3");
    for (pugi::xml_node item : root.child("Mt_BoosterCount").children()) EXPECT_STREQ(item.attribute("v").value(), "3");
}

TEST_F(AccountTest, ChangesSurviveARestartStarsIncluded) {
    Account& account = Account::ins();
    account.money = 1234;
    account.money2 = 7;
    // Negative on purpose: a balance below zero must come back unchanged.
    account.money3 = -2;
    account.money4 = 40;
    account.progress.linear1.idx = 12;
    account.progress.linear1.passResults[11].star = 3;
    account.progress.linear1.passResults[2].star = 1;
    // Above the maximum of 5, to show that loading does not cut it down. The maximum itself comes
    // from the new account.
    account.muscle.current = 8;
    // A new account has 3 hammers, so this leaves 3 - 5 = -2.
    account.propCount.add(PropType::Hammer, -5);
    // Zero must come back as zero and not as the 3 of a new account.
    account.boosterCount.set("Rainbow", 0);
    // Not one of the starting boosters: it counts from 0 and must come back after the three known
    // ones.
    account.boosterCount.add("Extra", 2);
    AccountPersist::save();

    const Account& back = reload();
    EXPECT_EQ(back.money, 1234);
    EXPECT_EQ(back.money2, 7);
    EXPECT_EQ(back.money3, -2);
    EXPECT_EQ(back.money4, 40);
    EXPECT_EQ(back.progress.linear1.idx, 12);
    ASSERT_EQ(back.progress.linear1.passResults.size(), 2u);
    EXPECT_EQ(back.progress.linear1.passResults.at(2).star, 1);
    EXPECT_EQ(back.progress.linear1.passResults.at(11).star, 3);
    EXPECT_EQ(back.muscle.current, 8);
    EXPECT_EQ(back.muscle.max, 5);
    // The loader does not clamp a count that a use left negative.
    EXPECT_EQ(back.propCount.get(PropType::Hammer), -2);
    EXPECT_EQ(back.propCount.get(PropType::Rollback), 3);
    EXPECT_THAT(back.boosterCount.data,
                ElementsAre(Pair("BombH", 3), Pair("BombArea", 3), Pair("Rainbow", 0), Pair("Extra", 2)));
}

TEST_F(AccountTest, WhatTheFileLacksOrCannotSayKeepsTheNewAccountsValue) {
    // The entries go wrong in different ways: "12x" is not a number, Money3 is missing and the
    // stamina is empty, so these keep the new account's values. The spaces around 9 do no harm.
    writeData("user/account.xml", R"(<Root>
        <Money>12x</Money><Money2>4</Money2><Mt_ProgressIndex> 9 </Mt_ProgressIndex><Mt_MuscleCurrent/>
        <Mt_PropCount><Item k="Hammer" v="1"/><Item k="Sword" v="9"/><Item k="AttackH" v="many"/><Item v="4"/></Mt_PropCount>
        <Mt_BoosterCount><Item k="BombH" v="7"/></Mt_BoosterCount>
        <Mt_PassResults><Item k="3" v="2"/><Item k="four" v="1"/><Item k="5"/></Mt_PassResults>
    </Root>)");
    const Account& account = reload();
    EXPECT_EQ(account.money, 500);
    EXPECT_EQ(account.money2, 4);
    EXPECT_EQ(account.money3, 0);
    EXPECT_EQ(account.progress.linear1.idx, 9);
    EXPECT_EQ(account.muscle.current, 5);
    // "Sword" is no known prop and one item has no key, so both are dropped. "many" is not a
    // number and leaves AttackH at 3.
    EXPECT_THAT(account.propCount.data,
                ElementsAre(Pair(PropType::Hammer, 1), Pair(PropType::AttackH, 3), Pair(PropType::AttackV, 3),
                            Pair(PropType::AttackPath, 3), Pair(PropType::Rearrange, 3), Pair(PropType::Rollback, 3)));
    EXPECT_THAT(account.boosterCount.data, ElementsAre(Pair("BombH", 7), Pair("BombArea", 3), Pair("Rainbow", 3)));
    // One result is left of three: "four" is not a level number, and level 5 has no stars given.
    ASSERT_EQ(account.progress.linear1.passResults.size(), 1u);
    EXPECT_EQ(account.progress.linear1.passResults.at(3).star, 2);
}

TEST_F(AccountTest, AFileThatCannotBeReadIsSetAsideAndNeverOverwritten) {
    // An unclosed root, an empty file, and well-formed XML under another root name must be treated
    // alike.
    for (const char* broken : {"<Root><Money>90</Money>", "", "<Save><Money>90</Money></Save>"}) {
        const std::string aside = "user/account.xml.unreadable";
        // Cleared in every round, so that a copy left by the round before cannot pass for this
        // one's.
        std::filesystem::remove(data / aside);
        writeData("user/account.xml", broken);
        Account& account = reload();
        EXPECT_EQ(account.money, 500) << broken;
        // Exactly one error is expected, and it must name the file.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("account.xml"))) << broken;

        account.money = 77;
        AccountPersist::save();
        // Saving after the failed load must leave the old text, unchanged, under the other name.
        // The new file then loads as usual.
        EXPECT_EQ(readData(aside), broken);
        EXPECT_EQ(reload().money, 77);
    }
}

TEST(ObjectCount, SetClampsAddDoesNotAndAbsentKeysStayAbsent) {
    ObjectCount<std::string> counts;
    EXPECT_EQ(counts.get("BombH"), 0);
    // Taking from a key that is not there must not create an entry for it.
    counts.subtract("BombH", 1);
    EXPECT_TRUE(counts.data.empty());

    // set() raises -4 to 0, while add() lets a new key go from 0 to -2.
    counts.set("BombH", -4);
    counts.add("Rainbow", -2);
    EXPECT_EQ(counts.get("BombH"), 0);
    EXPECT_EQ(counts.get("Rainbow"), -2);
    // -2 - 1 would be -3, and subtract() stops at 0 even when the count was already below it.
    counts.subtract("Rainbow", 1);
    EXPECT_EQ(counts.get("Rainbow"), 0);
    // Setting a key again keeps its place, so BombH is still listed first.
    counts.set("BombH", 6);
    EXPECT_THAT(counts.data, ElementsAre(Pair("BombH", 6), Pair("Rainbow", 0)));
}

TEST(XmlHelper, ListsReadBackInTheirOrder) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Root");
    XmlHelper::create(root, "Name", "Maple");
    // Deliberately unsorted, so that a list put in order on the way would be noticed.
    XmlHelper::create(root, "Days", std::vector<int>{3, 1, 2});
    XmlHelper::create(root, "Kinds", tsl::ordered_map<PropType, int>{{PropType::Rollback, 2}, {PropType::Hammer, -1}});
    XmlHelper::create(root, "Tags", tsl::ordered_map<std::string, std::string>{{"b", "x"}, {"a", ""}});
    const pugi::xml_node item = root.child("Kinds").first_child();
    // The key attribute comes first and the value last, with no text inside the item.
    EXPECT_STREQ(item.first_attribute().name(), "k");
    EXPECT_STREQ(item.last_attribute().name(), "v");
    EXPECT_STREQ(item.child_value(), "");

    EXPECT_STREQ(root.child_value("Name"), "Maple");
    std::vector<std::string> days;
    XmlHelper::read(root.child("Days"), [&](const std::string& text) { days.push_back(text); });
    EXPECT_THAT(days, ElementsAre("3", "1", "2"));
    // The same element read into a set comes out sorted, since the order then belongs to the
    // container.
    std::set<std::string> daySet;
    XmlHelper::read(root.child("Days"), daySet);
    EXPECT_THAT(daySet, ElementsAre("1", "2", "3"));
    std::vector<std::pair<std::string, std::string>> kinds;
    XmlHelper::read(root.child("Kinds"), [&](const std::string& k, const std::string& v) { kinds.emplace_back(k, v); });
    EXPECT_THAT(kinds, ElementsAre(Pair("Rollback", "2"), Pair("Hammer", "-1")));
    // Filled beforehand to show that read() adds to a map without clearing it. The empty value of
    // "a" is kept as an entry.
    std::map<std::string, std::string> tags{{"c", "kept"}};
    XmlHelper::read(root.child("Tags"), tags);
    EXPECT_THAT(tags, ElementsAre(Pair("a", ""), Pair("b", "x"), Pair("c", "kept")));
}

TEST(LinearPassResultSerialize, WritesLevelsInOrderAndReadsThemBack) {
    // Listed with 10 first, but the map sorts by level, so 2 is written first. A bar follows each
    // pair, the last one too.
    std::map<int, GameProgress::PassResult> stars{{10, {1}}, {2, {3}}};
    EXPECT_EQ(LinearPassResultSerialize::toString(stars), "2,3|10,1|");
    EXPECT_EQ(LinearPassResultSerialize::toString({}), "");

    // Empty pieces between bars are skipped. Unlike XmlHelper::read(), parse() drops what the map
    // held: levels 2 and 10 are gone and two entries remain.
    LinearPassResultSerialize::parse("|4,2||7,0|", stars);
    // Checked before the lookups below, because operator[] would add a missing level and hide the
    // loss.
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[4].star, 2);
    EXPECT_EQ(stars[7].star, 0);
}
