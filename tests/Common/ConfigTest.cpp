/*
 * Writes small tables as tab-separated text, has them built into spreadsheets, runs the loaders on
 * them and reads the results back from the config singletons. The tables hold repeated ids and
 * interleaved groups on purpose, since the order of rows and the replacement of earlier ones are
 * part of what is checked. Faulty tables must stop their loader with a TableError that names the
 * place. The last two tests turn to the general settings: the resource version and the debug
 * switches.
 */
#include <gmock/gmock.h>

#include "Common/config/CfgGeneral.h"
#include "Common/config/SettingsData.h"
#include "Common/config/StringTables.h"
#include "Common/config/Tables.h"
#include "Common/time/Countdown.h"
#include "Ox/data/DataPersist.h"
#include "Ox/data/Unzip.h"
#include "Ox/text/StringTable.h"
#include "assets/build/Cache.h"
#include "assets/tables/Spreadsheet.h"
#include "support/GameTest.h"

using namespace Common;
using GameSim::AwardType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// The string keys of the lines.
std::vector<std::string> linesOf(const std::vector<CfgDialogue::Item>& items) {
    std::vector<std::string> lines;
    for (const CfgDialogue::Item& item : items) lines.push_back(item.strId);
    return lines;
}

} // namespace

/// Small tables where the game reads them, built as the asset build builds them.
class ConfigTest : public EngineTest {
protected:
    void writeTable(const std::string& path, const std::string& tsv) {
        writeData(path, Assets::toSpreadsheet(tsv, path));
    }

    /// `rows` of "key\tChinese\tEnglish" in the first file; the other files hold a key each.
    void writeStrings(const std::string& rows = "Ui#OK\t确定\tOK\n") {
        const auto& files = CfgStringTableLoader::Files;
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string name = std::filesystem::path(files[i]).stem().string();
            // Each file after the first gets one key made from its own file name, such as
            // "string_gameMerge#Key", so the keys do not clash unless a test makes them.
            const std::string own = i == 0 ? rows : name + "#Key\t字\tText\n";
            std::string tsv = "[Main]\nNote\tKey\tChinese\tEnglish\n";
            // The leading tab leaves the Note column empty and puts the key under Key.
            for (const std::string& row : Engine::splitNonEmpty(own, "\n")) tsv += "\t" + row + "\n";
            writeTable(files[i], tsv);
        }
    }

    // Holds the cases that the tests need: "Hammer" twice in the shop, dialogue group 1 split by a
    // line of group 2, and two "Home_Win" rows for level 12.
    void writeEveryTable() {
        writeStrings();
        writeTable("config/misc/shop.xml",
                   "[ShopProp]\n"
                   "id\tNum\tMoney\tName\tDescription\n"
                   "Hammer\t3\t300\t锤子\t敲碎一格\n"
                   "BombH\t2\t400\t横排炸弹\t炸掉一行\n"
                   "Hammer\t5\t450\t大锤\t敲得更狠\n");
        writeTable("config/misc/sign.xml",
                   "[Sign]\n"
                   "Type\tCount\tAward\n"
                   "Coin\t200\tMoney=200\n"
                   "Prop_Hammer\t1\tMtPropHammer=1\n");
        writeTable("config/misc/lottery.xml",
                   "[Lottery]\n"
                   "id\tType\tCount\tProbability\n"
                   "0\tMoney\t100\t30\n"
                   "1\tMtBoosterRainbow\t1\t5\n"
                   "2\tMoney2\t3\t10\n");
        writeTable("config/misc/home_gift.xml",
                   "[HomeGift]\n"
                   "id\tType\tCount\n"
                   "0\tCoin\t100\n"
                   "1\tUnlimitedMuscle\t30\n"
                   "2\tCarried_BombH\t1\n"
                   "[Misc]\n"
                   "id\tValue\n"
                   "Interval\t900\n");
        writeTable("config/misc/dialogue.xml",
                   "[Main]\n"
                   "GroupId\tText\tRolePos\tNameId\tAvatarId\n"
                   "1\t你好\tl\tSpeaker#Maple\tCommon/Role/Maple\n"
                   "2\t别处\tR\tSpeaker#Chef\t\n"
                   "1\t再见\tRight\tSpeaker#Chef\t\n"
                   "[Trigger1]\n"
                   "id\tTriggerPoint\tGroupId\n"
                   "12\tHome_Win\t1\n"
                   "12\tHome_Enter\t2\n"
                   "12\tHome_Win\t2\n");
    }
};

TEST_F(ConfigTest, EveryTableIsLoadedOnceInRowOrder) {
    writeEveryTable();
    // Set before the load, because the loader picks the string table by this setting.
    SettingsData::lang = "English";
    ConfigLoader::exe();
    ConfigLoader::exe();

    // A later row of the same id replaces the earlier one.
    const auto& sale = CfgSale::ins().data;
    ASSERT_EQ(sale.size(), 2u);
    const CfgSale::CfgSaleItem& hammer = sale.at("Hammer");
    EXPECT_EQ(hammer.name, "大锤");
    EXPECT_EQ(hammer.description, "敲得更狠");
    EXPECT_EQ(hammer.num, 5);
    EXPECT_EQ(hammer.money, 450);
    // "BombH" would come first in a sorted map. "Hammer" does, so the items keep row order and a
    // replaced item keeps its place.
    EXPECT_EQ(sale.begin()->first, "Hammer");

    const Ox::RecordList& sign = CfgSign::ins().data;
    // Two rows after two calls of exe(): a second load that added its rows again would give four.
    ASSERT_EQ(sign.size(), 2u);
    EXPECT_EQ(sign[1].text("Type"), "Prop_Hammer");
    EXPECT_EQ(sign[1].integer("Count"), 1);
    EXPECT_EQ(sign[0].text("Award"), "Money=200");

    const std::vector<CfgLottery::Item>& lottery = CfgLottery::ins().data;
    ASSERT_EQ(lottery.size(), 3u);
    EXPECT_EQ(lottery[1].id, "1");
    EXPECT_EQ(lottery[1].award.awardType, AwardType::MtBoosterRainbow);
    EXPECT_EQ(lottery[1].award.n, 1);
    EXPECT_EQ(lottery[1].probability, 5);
    EXPECT_EQ(lottery[2].award.awardType, AwardType::Money2);

    EXPECT_EQ(Home::GiftCfg::ins().data.at("1").text("Type"), "UnlimitedMuscle");
    EXPECT_EQ(Home::GiftCfg::ins().data.at("2").integer("Count"), 1);
    // The limit's length comes from the "Interval" row of the Misc sheet, not from the gift rows.
    EXPECT_EQ(Home::GiftLimit::ins().countdown.len, 900);

    ASSERT_EQ(CfgDialogue::ins().data.size(), 2u);
    EXPECT_EQ(CfgDialogue::ins().data.at("1").size(), 2u);
    // Three rows make two triggers, as the two for level 12 and "Home_Win" fall together.
    EXPECT_EQ(CfgDialogueTrigger::ins().data.size(), 2u);

    EXPECT_EQ(Ox::StringTable::currentTableName(), "English");
    EXPECT_EQ(Ox::StringTable::get("Ui#OK"), "OK");
    // This key is in a later file than "Ui#OK", so one table gathers the strings of several files.
    EXPECT_EQ(Ox::StringTable::get("string_gameMerge#Key"), "Text");
}

TEST_F(ConfigTest, AGroupsLinesJoinInRowOrderAndSidesReadInAnyCase) {
    writeTable("config/misc/dialogue.xml",
               "[Main]\n"
               "GroupId\tText\tRolePos\tNameId\tAvatarId\n"
               "7\tone\tl\tSpeaker#Maple\tCommon/Role/Maple\n"
               "8\telsewhere\tr\tSpeaker#Chef\t\n"
               "7\ttwo\tLeFt\tSpeaker#Maple\t\n"
               "7\tthree\tLEFT\t\t\n"
               "7\tfour\tR\t\t\n"
               "7\tfive\tRight\t\t\n"
               "7\tsix\tMid\t\t\n"
               "7\tseven\t\t\t\n"
               "[Trigger1]\n"
               "id\tTriggerPoint\tGroupId\n");
    // Only the dialogue loader runs, so the other tables need not exist.
    ConfigLoader::dialogue();

    const std::vector<CfgDialogue::Item>& group = CfgDialogue::ins().data.at("7");
    // The row of group 8 stands between the first two lines of group 7 and must neither end the
    // group nor join it.
    EXPECT_THAT(linesOf(group), ElementsAre("one", "two", "three", "four", "five", "six", "seven"));
    std::vector<std::string> sides;
    for (const CfgDialogue::Item& item : group) sides.push_back(item.rolePos);
    // Sides come out in lower case, with "left" and "right" cut to their first letter: "LeFt"
    // gives "l" and "Right" gives "r". Other words are only lowered, as "Mid" to "mid", and an
    // empty side stays empty.
    EXPECT_THAT(sides, ElementsAre("l", "l", "l", "r", "r", "mid", ""));
    EXPECT_EQ(group[0].nameId, "Speaker#Maple");
    EXPECT_EQ(group[0].avatarId, "Common/Role/Maple");
    EXPECT_EQ(group[1].avatarId, "");
    EXPECT_THAT(linesOf(CfgDialogue::ins().data.at("8")), ElementsAre("elsewhere"));
}

TEST_F(ConfigTest, ATriggerIsFoundByItsLevelAndMomentAlone) {
    writeEveryTable();
    ConfigLoader::dialogue();
    const CfgDialogueTrigger& triggers = CfgDialogueTrigger::ins();
    // The later of two rows for one level and moment wins.
    EXPECT_EQ(triggers.getGroupId("12", "Home_Win"), "2");
    EXPECT_EQ(triggers.getGroupId("12", "Home_Enter"), "2");
    // An unknown moment of a known level, and below it a known moment of an unknown level, both
    // give nullopt rather than throw.
    EXPECT_EQ(triggers.getGroupId("12", "Home_Lose"), std::nullopt);
    EXPECT_EQ(triggers.getGroupId("13", "Home_Win"), std::nullopt);
}

TEST_F(ConfigTest, AFaultInATableStopsTheLoadAndNamesItsPlace) {
    struct Case {
        const char* file;
        const char* tsv;
        // Each case names the loader that reads its file, so the other tables play no part in the
        // result.
        void (*load)();
        // Only a part of the message, enough to pin the file, sheet, row or column at fault.
        const char* named;
    };
    // The cases cover an unknown award name, missing columns, text in place of a number, a missing
    // row and missing sheets. In both messages that give a row, the first data row counts as row 4
    // of its sheet.
    const Case cases[] = {
        {"config/misc/lottery.xml", "[Lottery]\nid\tType\tCount\tProbability\n0\tGold\t1\t1\n", CfgLotteryLoader::exe,
         "lottery.xml, sheet \"Lottery\", row 4, column \"Type\": \"Gold\" is no known name"},
        {"config/misc/lottery.xml", "[Lottery]\nid\tType\tCount\n0\tMoney\t1\n", CfgLotteryLoader::exe,
         "column \"Probability\": there is no such column"},
        {"config/misc/shop.xml", "[ShopProp]\nid\tNum\tMoney\tName\tDescription\nHammer\tthree\t1\t\t\n",
         CfgSaleLoader::exe, "shop.xml, sheet \"ShopProp\", row 4, column \"Num\""},
        {"config/misc/home_gift.xml", "[HomeGift]\nid\tType\tCount\n[Misc]\nid\tValue\nLength\t5\n",
         ConfigLoader::HomeGift, "sheet \"Misc\" has no row \"Interval\""},
        {"config/misc/home_gift.xml", "[HomeGift]\nid\tType\tCount\n", ConfigLoader::HomeGift,
         "home_gift.xml has no sheet \"Misc\""},
        {"config/misc/dialogue.xml",
         "[Main]\nGroupId\tText\tRolePos\tNameId\tAvatarId\n[Trigger1]\nid\tTriggerPoint\n1\tHome_Win\n",
         ConfigLoader::dialogue, "column \"GroupId\": there is no such column"},
        {"config/misc/sign.xml", "[Signs]\nType\tCount\n", CfgSignLoader::exe, "sign.xml has no sheet \"Sign\""},
    };
    for (const Case& fault : cases) {
        writeTable(fault.file, fault.tsv);
        EXPECT_THAT(fault.load, ThrowsMessage<Ox::TableError>(HasSubstr(fault.named))) << fault.tsv;
    }
    // A file that is not there must fail with the same error type as a file with a fault in it.
    std::filesystem::remove(data / "config/misc/sign.xml");
    EXPECT_THAT(CfgSignLoader::exe, ThrowsMessage<Ox::TableError>(HasSubstr("config/misc/sign.xml is missing")));
}

TEST_F(ConfigTest, AKeyInTwoStringFilesStopsTheLoad) {
    // The first file now holds the key that writeStrings() also gives to string_game.xml, so the
    // clash shows up while that later file is read, and the message names both file and key.
    writeStrings("string_game#Key\t又一个\tAgain\n");
    EXPECT_THAT(CfgStringTableLoader::exe,
                ThrowsMessage<Ox::TableError>(AllOf(HasSubstr("string_game.xml"), HasSubstr("string_game#Key"))));
}

TEST_F(ConfigTest, AStoredLanguageThatNoTableHasGivesWayToTheDefault) {
    writeStrings("Ui#OK\t确定\tOK\n");
    Ox::DataPersist::setString("Lang", "Klingon");
    // Brings the stored "Klingon" into SettingsData::lang, which the string loader then looks up;
    // in the other order the loader would not see it.
    SettingsDataPersist::load();
    CfgStringTableLoader::exe();
    EXPECT_EQ(Ox::StringTable::currentTableName(), "Chinese");
    // The setting is corrected too, so it agrees with the table in use.
    EXPECT_EQ(SettingsData::lang, "Chinese");
    EXPECT_EQ(Ox::StringTable::get("Ui#OK"), "确定");
}

TEST(CfgGeneral, TheResourceVersionChangesWithTheArchive) {
    const std::string& version = applicationVersion();
    const size_t plus = version.find('+');
    ASSERT_NE(plus, std::string::npos) << version;
    // What follows the plus sign must be the opening characters of the archive's hash, so another
    // archive gives another version.
    const std::string build = version.substr(plus + 1);
    // The length matters because an empty text is a prefix of every hash and would pass the next
    // check.
    EXPECT_GE(build.size(), 8u);
    EXPECT_TRUE(Assets::hashOf(Ox::StreamingAssetReader::read("PersistentData.zip").value()).starts_with(build))
        << version;
    EXPECT_EQ(CfgGeneral::ins().resVer, version + " 11:00 2023/6/7");
}

class DebugSwitchTest : public GameTest {};

TEST_F(DebugSwitchTest, ThePlayersBuildHasNoPanelsUntilTheDebugOptionAsks) {
    EXPECT_FALSE(CfgGeneral::ins().isShowDebugBtn);
    EXPECT_TRUE(CfgGeneral::ins().lotteyLimit);
    // Set before start(), which carries the option into the switches.
    setup.game.debug = true;
    start("Kit");
    EXPECT_TRUE(CfgGeneral::ins().isShowDebugBtn);
    // The debug option turns the two switches opposite ways: the button appears and the lottery
    // limit is lifted.
    EXPECT_FALSE(CfgGeneral::ins().lotteyLimit);
}
