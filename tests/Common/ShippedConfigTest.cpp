// The shared tables and texts as the game ships them: what their readers need of them, and what the player reads.
#include <gmock/gmock.h>

#include <set>

#include "Common/account/PropType.h"
#include "Common/config/SettingsData.h"
#include "Common/config/Tables.h"
#include "Common/time/Countdown.h"
#include "Engine/core/Strings.h"
#include "Engine/text/Fonts.h"
#include "Ox/data/Unzip.h"
#include "Ox/text/StringTable.h"
#include "support/GameTest.h"

using namespace Common;
using GameSim::AwardType;

namespace {

const std::set<std::string> Boosters = {"BombH", "BombArea", "Rainbow"};

/// What the restaurant grants for a world-map reward id, when it has such a reward at all.
std::optional<std::string> restaurantAwardOf(const std::string& id) {
    if (id == "Coin") return "Money";
    if (id.starts_with("Carried_") && Boosters.contains(id.substr(8))) return "MtBooster" + id.substr(8);
    if (id.starts_with("Prop_") && GameMt::propTypeNamed(id.substr(5))) return "MtProp" + id.substr(5);
    return std::nullopt;
}

/// Whether the world map can grant the reward id: the ids that it knows, and not the ones it quietly ignores.
bool isGrantable(const std::string& id) {
    static const std::set<std::string> timed = {"UnlimitedMuscle", "UnlimitedCarried_BombH",
                                                "UnlimitedCarried_BombArea", "UnlimitedCarried_Rainbow"};
    return timed.contains(id) || restaurantAwardOf(id);
}

std::string codePoint(char32_t character) { return fmt::format("U+{:04X}", static_cast<uint32_t>(character)); }

} // namespace

class ShippedConfigTest : public EngineTest {
protected:
    ShippedConfigTest() {
        Ox::ZipHelper::ExtractAll(Ox::StreamingAssetReader::read("PersistentData.zip").value(), data.string());
        SettingsDataPersist::load();
        ConfigLoader::exe();
    }

    /// Every reward id of the world map's tables names a reward that it grants, with a count and a text.
    static void expectWorldMapReward(const Ox::Record& row) {
        const std::string& id = row.text("Type");
        EXPECT_TRUE(isGrantable(id)) << row.where();
        EXPECT_GT(row.integer("Count"), 0) << row.where();
        EXPECT_NE(Ox::StringTable::get("GetAward_" + id), "") << row.where();
    }
};

TEST_F(ShippedConfigTest, EveryTextHasBothLanguagesAndEveryCharacterAFont) {
    const Ox::StringTable::Languages& languages = Ox::StringTable::data();
    std::set<std::string> names, keys;
    for (const auto& [language, texts] : languages) {
        names.insert(language);
        for (const auto& [key, text] : texts) keys.insert(key);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Chinese", "English"}));
    EXPECT_GT(keys.size(), 10u);
    for (const std::string& key : keys)
        for (const auto& [language, texts] : languages) {
            const auto found = texts.find(key);
            EXPECT_TRUE(found != texts.end() && !Engine::trim(found->second).empty()) << key << " has no " << language;
        }

    // Texts go on screen in the game's own fonts; anything that they lack would be drawn as an empty box.
    ASSERT_TRUE(Engine::Fonts::has(U'枫') && Engine::Fonts::has(U'é'));
    ASSERT_FALSE(Engine::Fonts::has(U'\U0001F35C'));
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& [language, texts] : languages)
        for (const auto& [key, text] : texts) shown.emplace_back(language + " " + key, text);
    for (const auto& [id, item] : CfgSale::ins().data) shown.emplace_back("shop " + id, item.name + item.description);
    for (const auto& [where, text] : shown)
        for (const char32_t character : Engine::decodeUtf8(text))
            if (character >= U' ') {
                EXPECT_TRUE(Engine::Fonts::has(character)) << where << ": " << codePoint(character);
            }
}

TEST_F(ShippedConfigTest, TheSharedTablesGiveTheirReadersWhatTheyNeed) {
    // The wheel has eight segments and turns the drawn id into a segment; it grants no staff member.
    const std::vector<CfgLottery::Item>& wheel = CfgLottery::ins().data;
    ASSERT_EQ(wheel.size(), 8u);
    for (size_t segment = 0; segment < wheel.size(); ++segment) {
        const CfgLottery::Item& item = wheel[segment];
        EXPECT_EQ(item.id, std::to_string(segment));
        EXPECT_NE(item.award.awardType, AwardType::None) << segment;
        EXPECT_NE(item.award.awardType, AwardType::Role) << segment;
        EXPECT_GT(item.award.n, 0) << segment;
        EXPECT_GT(item.probability, 0) << segment;
        // The timed gift draws the same ids.
        ASSERT_TRUE(Home::GiftCfg::ins().data.contains(item.id)) << segment;
    }
    for (const auto& [id, row] : Home::GiftCfg::ins().data) expectWorldMapReward(row);
    EXPECT_GT(Home::GiftLimit::ins().countdown.len, 0);

    // A week of sign-ins, each day the same prize on the world map and in the restaurant.
    const Ox::RecordList& week = CfgSign::ins().data;
    ASSERT_EQ(week.size(), 7u);
    for (const Ox::Record& day : week) {
        expectWorldMapReward(day);
        const std::optional<std::string> award = restaurantAwardOf(day.text("Type"));
        EXPECT_EQ(day.text("Award"), fmt::format("{}={}", award.value_or("?"), day.integer("Count"))) << day.where();
    }

    for (const auto& [id, item] : CfgSale::ins().data) {
        EXPECT_TRUE(GameMt::propTypeNamed(id) || Boosters.contains(id)) << id;
        EXPECT_GT(item.num, 0) << id;
        EXPECT_GT(item.money, 0) << id;
    }

    for (const auto& [key, row] : CfgDialogueTrigger::ins().data)
        EXPECT_TRUE(CfgDialogue::ins().data.contains(row.text("GroupId"))) << row.where();
    for (const auto& [group, lines] : CfgDialogue::ins().data)
        for (const CfgDialogue::Item& line : lines) {
            EXPECT_NE(Ox::StringTable::get(line.nameId), "") << group;
            EXPECT_NE(Ox::StringTable::get(line.strId), "") << group;
            EXPECT_THAT(line.rolePos, testing::AnyOf("l", "r")) << group;
        }
}
