#include "Ox/extras/table/ConfigManager.h"

#include <fmt/core.h>

#include "Engine/core/Strings.h"

namespace Ox {

namespace {

template <class T>
const T& typed(const std::variant<std::string, int, float, double, bool>& value, const char* wanted) {
    if (const T* found = std::get_if<T>(&value)) return *found;
    throw TableError(fmt::format("the cell is not of type {}", wanted));
}

} // namespace

void ConfigManager::Data::Init(const std::string& str, const std::string& type, const std::string&) {
    if (type == "int")
        m_Value = Engine::tryParseInt(str).value_or(0);
    else if (type == "float")
        m_Value = Engine::tryParseFloat(str).value_or(0.0f);
    else if (type == "double")
        m_Value = Engine::tryParseDouble(str).value_or(0.0);
    else if (type == "bool")
        m_Value = Engine::tryParseBool(str).value_or(false);
    else
        m_Value = str;
}

int ConfigManager::Data::ToInt() const { return typed<int>(m_Value, "int"); }
float ConfigManager::Data::ToFloat() const { return typed<float>(m_Value, "float"); }
bool ConfigManager::Data::ToBool() const { return typed<bool>(m_Value, "bool"); }

std::string ConfigManager::Data::ToString() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_same_v<T, bool>)
                return value ? "true" : "false";
            else
                return fmt::format("{}", value);
        },
        m_Value);
}

ConfigManager& ConfigManager::Instance() {
    static ConfigManager m_Ins;
    return m_Ins;
}

void ConfigManager::ParseExcelXml(std::string_view var) {
    for (const auto& [sheet, grid] : ExcelXmlDataParser::Parse(var)) {
        if (sheet == "type_description") continue;
        const TableRecords records = TableConvert::ToWithKey(grid);
        const auto descriptions = GetTypeDescriptionFromHeader(grid);
        auto& table = m_Tables[sheet];
        for (const auto& [id, fields] : records)
            for (const auto& [field, value] : fields) {
                // A field the description row does not name is read as text.
                static const Description plain{{"Type", "string"}, {"Format", ""}};
                const auto described = descriptions.find(field);
                const Description& description = described == descriptions.end() ? plain : described->second;
                table[id][field].Init(value, description.at("Type"), description.at("Format"));
            }
    }
}

tsl::ordered_map<std::string, ConfigManager::Description> ConfigManager::GetTypeDescriptionFromHeader(
    const Grid& rawTable) {
    tsl::ordered_map<std::string, Description> descriptions;
    const auto params = TableConvert::GetParams(TableConvert::Cell(rawTable, 0, 0), '\n', '=');
    const int paramIdx = TableConvert::IndexParam(params, "HeaderParamIndex");
    const int headerIdx = TableConvert::IndexParam(params, "HeaderIndex");
    const auto orientation = params.find("FieldOrientation");
    const std::string& across = orientation == params.end() ? "" : orientation->second;
    const auto at = [&](int row, int column) -> const std::string& {
        return TableConvert::Cell(rawTable, row, column);
    };
    if (across == "Landscape") {
        at(headerIdx, 0);
        for (int c = 0; c < static_cast<int>(rawTable[headerIdx].size()); ++c)
            descriptions[at(headerIdx, c)] = TableConvert::GetParams(at(paramIdx, c), '\n', ':');
    } else if (across == "Portrait") {
        for (int r = 1; r < static_cast<int>(rawTable.size()); ++r)
            descriptions[at(r, headerIdx)] = TableConvert::GetParams(at(r, paramIdx), '\n', ':');
    }
    for (auto it = descriptions.begin(); it != descriptions.end(); ++it) {
        it.value().emplace("Type", "string");
        it.value().emplace("Format", "");
    }
    return descriptions;
}

} // namespace Ox
