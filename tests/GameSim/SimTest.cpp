/*
 * Gives the restaurant tests their config tables and a record of what was logged. The log listener
 * runs from the constructor to the destructor, and logged() filters what it gathered. Tables come
 * either from the shipped archive or from text that a test writes, and written ones need a
 * ConfigLoader::loadTable() call from the test afterwards.
 */
#include "GameSim/SimTest.h"

#include "GameSim/management/config/ConfigLoader.h"
#include "Ox/data/Unzip.h"
#include "assets/tables/Spreadsheet.h"

SimTest::SimTest() {
    // The listener holds this object's address, so the destructor has to remove it before the
    // entries are gone.
    listener = Engine::Log::addListener([this](const Engine::Log::Entry& entry) { entries.push_back(entry); });
}

SimTest::~SimTest() { Engine::Log::removeListener(listener); }

std::vector<std::string> SimTest::logged(Engine::Log::Level level) const {
    std::vector<std::string> messages;
    // Matches the level exactly: asking for warnings does not bring errors along.
    for (const Engine::Log::Entry& entry : entries)
        if (entry.level == level) messages.push_back(entry.message);
    return messages;
}

// The archive is unpacked into the test's data folder first, because the loader reads its tables
// from there.
void SimTest::loadShippedTables() {
    Ox::ZipHelper::ExtractAll(Ox::StreamingAssetReader::read("PersistentData.zip").value(), data.string());
    GameSim::ConfigLoader::loadTable();
}

void SimTest::writeTable(const std::string& name, const std::string& tsv) const {
    const std::string path = "config/game_sim/" + name + ".xml";
    writeData(path, Assets::toSpreadsheet(tsv, path));
}

// The headers alone let a load pass with no rows. Call this before writing a table with content,
// since it overwrites files of the same name.
void SimTest::writeEmptyTables() const {
    writeTable("narrate", "[Main]\nNote\tid\tStep\tCommand\tParams\n");
    writeTable("article", "[Main]\nid\tPresentaion\tTileScope\tOrientation\tType\tDineSeat\tSeatPos\tCustomData\n");
    writeTable("role",
               "[Main]\nid\tGender\tMoveSpeed\tAiType\n[Grade]\nid\tMoveSpeed\tCondition_StoreGrade\tCost_Money\t"
               "Cost_Money2\tScoreEmployee\tWorkDuration\tRestDuration\tMakeFoodTimeScale\n");
    writeTable("food",
               "[Main]\nid\tMakingFacility\tMakingDuration\n[Grade]\nid\tCost_Money\tCost_Money4\tPrice\t"
               "ScoreFood\n");
    writeTable("customer_unlock", "[Main]\nRoleId\tFoodId\tArticleId\tEmployeeId\tEvaluation\n");
    writeTable("build",
               "[Main]\nid\tPlaceLayer\tAlignmentType\tAppearAnim\n[Grade]\nid\tCondition_StoreGrade\t"
               "Cost_Money\tCost_Money2\tScoreArticle\tArticleID\n");
    writeTable("obstacle", "[Main]\nid\tArticleId\tCostMoney\n");
    writeTable("store_grade",
               "[Main]\nid\tScoreArticle\tScoreFood\tScoreEmployee\tCustomerAttractMax\t"
               "CustomerAttractRecoveryDuration\n");
    writeTable("auto_income", "[Main]\nid\tMoneyPerMin\tMax\n");
    writeTable("general", "[Main]\nNote\tKey\tValue\n\tKey\tValue\n");
    writeTable("task_main", "[Main]\nType\tVal\tAward\tPlotId\tGuide\n");
    writeTable("task_achievement", "[Main]\nType\tVal\tAward\n");
    writeTable("general", "[Main]\nNote\tKey\tValue\n\tKey\tValue\n");
}
