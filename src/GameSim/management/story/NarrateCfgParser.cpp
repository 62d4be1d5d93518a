/*
 * Turns the rows of a story script into typed items for playback. A script is looked up by id, and
 * each row's command picks a builder from a table, which receives the row's parameters already cut
 * into keys and values. A builder starts from the item's defaults and overwrites the keys it
 * knows, so unknown keys are ignored and absent ones keep their default. Items come out in the
 * order of the rows.
 */
#include "GameSim/management/story/NarrateCfgParser.h"

#include <functional>
#include <map>

#include "Engine/core/Strings.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/text/StringTable.h"

namespace GameSim::NarrateCfgParser {
namespace {

using Params = tsl::ordered_map<std::string, std::string>;

/// A script writes a line break inside a text as a backslash and an n.
std::string unescape(const std::string& str) { return Engine::replaceAll(str, "\\n", "\n"); }

// "roleId=001|pos=1,2" gives two pairs, and a line break separates them just as the bar does. A
// break inside a spoken text must therefore be written escaped, and it is unescaped only after
// this split.
Params split(std::string_view str) { return Ox::SimpleStringKvParser::parse(str, {"\n", "|"}, "="); }

// The position goes through parseVector3, so it needs both an x and a y.
NarrateData_RoleSet roleSet(const Params& params) {
    NarrateData_RoleSet item;
    for (const auto& [key, value] : params) {
        if (key == "roleId")
            item.roleId = value;
        else if (key == "pos")
            item.pos = parseVector3(value);
        else if (key == "orien")
            item.orien = Engine::parseInt(value);
    }
    return item;
}

NarrateData_RoleMove roleMove(const Params& params) {
    NarrateData_RoleMove item;
    for (const auto& [key, value] : params) {
        if (key == "roleId")
            item.roleId = value;
        else if (key == "start")
            item.start = parseVector3(value);
        else if (key == "end")
            item.end = parseVector3(value);
        else if (key == "orien")
            item.orien = Engine::parseInt(value);
    }
    return item;
}

NarrateData_RoleSpeak roleSpeak(const Params& params) {
    NarrateData_RoleSpeak item;
    // Of a literal text and a keyed one, whichever the script writes later is said.
    for (const auto& [key, value] : params) {
        if (key == "roleId")
            item.roleId = value;
        else if (key == "str")
            item.str = unescape(value);
        else if (key == "strId") {
            // The key is kept beside the text it stands for. A literal text written after it
            // replaces the text but leaves the key set. The lookup happens while parsing, so the
            // item carries the text as the string table gave it at that moment.
            item.strId = value;
            item.str = Ox::StringTable::get(value);
        } else if (key == "duration")
            item.duration = Engine::parseFloat(value);
        else if (key == "delay")
            item.delay = Engine::parseFloat(value);
    }
    return item;
}

NarrateData_RoleAnim roleAnim(const Params& params) {
    NarrateData_RoleAnim item;
    for (const auto& [key, value] : params) {
        if (key == "roleId")
            item.roleId = value;
        else if (key == "animName")
            item.animName = value;
    }
    return item;
}

NarrateData_RoleCmd roleCmd(const Params& params) {
    NarrateData_RoleCmd item;
    for (const auto& [key, value] : params) {
        if (key == "roleId")
            item.roleId = value;
        else if (key == "type")
            item.type = value;
    }
    return item;
}

// followStop is a switch that its mere presence turns on; its value is not looked at.
NarrateData_Camera camera(const Params& params) {
    NarrateData_Camera item;
    for (const auto& [key, value] : params) {
        if (key == "start") {
            // The flag records that a start was given, since the vector alone cannot tell a start
            // at the origin from none.
            item.start = parseVector3(value);
            item.startEnabled = true;
        } else if (key == "end")
            item.end = parseVector3(value);
        else if (key == "offset")
            item.offset = parseVector3(value);
        else if (key == "duration")
            item.duration = Engine::parseFloat(value);
        else if (key == "followRoleId")
            item.followRoleId = value;
        else if (key == "followStop")
            item.followStop = true;
        // The table's column has always been spelled so.
        else if (key == "followMoveDurarion")
            item.followMoveDuration = Engine::parseFloat(value);
    }
    return item;
}

// With a single known key a lookup replaces the loop, and without that key the default duration
// stands.
NarrateData_Interval interval(const Params& params) {
    NarrateData_Interval item;
    if (auto found = params.find("duration"); found != params.end()) item.duration = Engine::parseFloat(found->second);
    return item;
}

// The role's id belongs to the item itself, while what the dialogue shows goes into its cfg.
// Unlike in roleSpeak, the string key is not kept, just the text found for it.
NarrateData_Dialogue dialogue(const Params& params) {
    NarrateData_Dialogue item;
    for (const auto& [key, value] : params) {
        if (key == "roleId")
            item.roleId = value;
        else if (key == "str")
            item.cfg.str = unescape(value);
        // A line kept in the string table is shown in the player's language; the later of the two wins.
        else if (key == "strId")
            item.cfg.str = Ox::StringTable::get(value);
        else if (key == "rolePos")
            item.cfg.rolePos = value;
        else if (key == "avatarId")
            item.cfg.avatarId = value;
        else if (key == "nameId")
            item.cfg.nameId = value;
    }
    return item;
}

NarrateData_Anim anim(const Params& params) {
    NarrateData_Anim item;
    if (auto found = params.find("id"); found != params.end()) item.id = found->second;
    return item;
}

using Build = std::function<NarrateItem(const Params&)>;

// Built on the first call and shared afterwards. A new command needs its builder listed here, or
// parse skips its rows; RoleDefine is the exception, which parse handles itself. The transparent
// comparison lets a lookup use another string type without building a std::string.
const std::map<std::string, Build, std::less<>>& builders() {
    static const std::map<std::string, Build, std::less<>> table = {
        {"RoleSet", roleSet},   {"RoleMove", roleMove}, {"RoleSpeak", roleSpeak},
        {"RoleAnim", roleAnim}, {"RoleCmd", roleCmd},   {"Camera", camera},
        {"Interval", interval}, {"Dialogue", dialogue}, {"Anim", anim},
    };
    return table;
}

} // namespace

// An unknown id gives an empty list, the same result as a script without usable rows.
NarrateItems parse(const std::string& id) {
    const auto& scripts = CfgNarrate::ins().data;
    const auto script = scripts.find(id);
    return script == scripts.end() ? NarrateItems{} : parse(script->second);
}

NarrateItems parse(const std::vector<CfgNarrate::Row>& rows) {
    NarrateItems items;
    for (const CfgNarrate::Row& row : rows) {
        // Handled ahead of the table because parseRoleDefine takes the raw parameter text, where
        // the builders take split pairs.
        if (row.command == "RoleDefine") {
            items.emplace_back(parseRoleDefine(row.params));
            continue;
        }
        const auto build = builders().find(row.command);
        // A row with an unknown command is dropped, and the rows after it are still parsed.
        if (build != builders().end()) items.push_back(build->second(split(row.params)));
    }
    return items;
}

// Splits the text itself, so callers pass the parameters just as the row holds them.
NarrateData_RoleDefine parseRoleDefine(std::string_view str) {
    NarrateData_RoleDefine item;
    for (const auto& [key, value] : split(str)) {
        if (key == "roleId")
            item.roleId = value;
        else if (key == "roleIdOrig")
            item.roleIdOrig = value;
    }
    return item;
}

// "1.5,2" gives (1.5, 2, 0). The z is fixed at 0, and a third number in the text is ignored.
Engine::Vec3 parseVector3(std::string_view str) {
    const std::vector<std::string> parts = Engine::split(str, ',');
    // A single number has no second part; reading past it is the table's fault, and throws.
    return {Engine::parseFloat(parts.at(0)), Engine::parseFloat(parts.at(1)), 0};
}

} // namespace GameSim::NarrateCfgParser
