/*
 * Reads the shared workbooks into tables that live for the whole process, each reached through its
 * own accessor. One guarded entry point runs the loaders in turn, and they write straight into
 * those tables. Rows are read by column name, and a failed read leaves the loading by exception,
 * so the tables after it stay unfilled.
 */
#include "Common/config/Tables.h"

#include <algorithm>

#include "Common/config/StringTables.h"
#include "Common/time/Countdown.h"

namespace Common {

namespace {

constexpr const char* ShopFile = "config/misc/shop.xml";
constexpr const char* SignFile = "config/misc/sign.xml";
constexpr const char* LotteryFile = "config/misc/lottery.xml";
constexpr const char* GiftFile = "config/misc/home_gift.xml";
constexpr const char* DialogueFile = "config/misc/dialogue.xml";

std::string lowerCase(std::string text) {
    // Only A to Z change, so the bytes of other UTF-8 letters pass through untouched and the
    // locale plays no part.
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

/// "l" and "r" in any of their spellings; any other side kept as it is written, in lower case.
std::string sideOf(const std::string& written) {
    // "Left" and "L" both come out as "l", while "Mid" comes out as "mid".
    std::string side = lowerCase(written);
    if (side == "left") return "l";
    if (side == "right") return "r";
    return side;
}

} // namespace

CfgSale& CfgSale::ins() {
    static CfgSale table;
    return table;
}

CfgSign& CfgSign::ins() {
    static CfgSign table;
    return table;
}

CfgLottery& CfgLottery::ins() {
    static CfgLottery table;
    return table;
}

CfgDialogue& CfgDialogue::ins() {
    static CfgDialogue table;
    return table;
}

CfgDialogueTrigger& CfgDialogueTrigger::ins() {
    static CfgDialogueTrigger table;
    return table;
}

std::optional<std::string> CfgDialogueTrigger::getGroupId(const std::string& levelId,
                                                          const std::string& triggerPoint) const {
    // The key has to be joined just as the dialogue loader joins it: level "12" at "Home_Win" is
    // looked up as "12_Home_Win".
    const auto found = data.find(levelId + "_" + triggerPoint);
    if (found == data.end()) return std::nullopt;
    return found->second.text("GroupId");
}

void CfgSaleLoader::exe() {
    for (const Ox::Record& row : Ox::Workbook::load(ShopFile).list("ShopProp")) {
        CfgSale::CfgSaleItem item{row.text("id"), row.text("Name"), row.text("Description"), row.integer("Num"),
                                  row.integer("Money")};
        // A repeated id takes the later row's values but keeps the place of the first in the
        // shop's order.
        CfgSale::ins().data.insert_or_assign(item.id, std::move(item));
    }
}

void CfgSignLoader::exe() { CfgSign::ins().data = Ox::Workbook::load(SignFile).list("Sign"); }

void CfgLotteryLoader::exe() {
    for (const Ox::Record& row : Ox::Workbook::load(LotteryFile).list("Lottery")) {
        const GameSim::Award award{row.choice<GameSim::AwardType>("Type", GameSim::AwardTypeNames),
                                   row.integer("Count")};
        // Rows are appended, so the sheet's order becomes the order of the segments. A second run
        // would double them; the guard in ConfigLoader::exe prevents that.
        CfgLottery::ins().data.push_back({row.text("id"), award, row.integer("Probability")});
    }
}

void ConfigLoader::HomeGift() {
    const Ox::Workbook book = Ox::Workbook::load(GiftFile);
    Home::GiftCfg::ins().data = book.map("HomeGift");
    const Ox::RecordMap misc = book.map("Misc");
    const auto interval = misc.find("Interval");
    // The lookup does not throw by itself, so the missing row is turned into the same kind of
    // error as other bad configuration.
    if (interval == misc.end()) throw Ox::TableError(book.where("Misc") + " has no row \"Interval\"");
    Home::GiftLimit::ins().countdown.len = interval->second.integer("Value");
}

void ConfigLoader::dialogue() {
    const Ox::Workbook book = Ox::Workbook::load(DialogueFile);
    for (const Ox::Record& row : book.list("Main")) {
        // The first row of a group creates its conversation and later rows are added to it, so a
        // group's lines keep their order even when rows of other groups stand between them.
        CfgDialogue::ins().data[row.text("GroupId")].push_back({.nameId = row.text("NameId"),
                                                                .avatarId = row.text("AvatarId"),
                                                                .rolePos = sideOf(row.text("RolePos")),
                                                                .strId = row.text("Text")});
    }
    for (Ox::Record& row : book.list("Trigger1")) {
        // The key and the check below must come before the row is moved into the table.
        std::string key = row.text("id") + "_" + row.text("TriggerPoint");
        // Read now, so that a missing column stops the start-up and not the first won level.
        static_cast<void>(row.text("GroupId"));
        CfgDialogueTrigger::ins().data.insert_or_assign(std::move(key), std::move(row));
    }
}

void ConfigLoader::exe() {
    if (isExe) return;
    // Set before the loading starts, so a call after a failed load returns at once and does not
    // append rows a second time.
    isExe = true;
    CfgSaleLoader::exe();
    CfgStringTableLoader::exe();
    CfgSignLoader::exe();
    CfgLotteryLoader::exe();
    HomeGift();
    dialogue();
}

} // namespace Common

namespace Home {

GiftCfg& GiftCfg::ins() {
    static GiftCfg table;
    return table;
}

} // namespace Home
