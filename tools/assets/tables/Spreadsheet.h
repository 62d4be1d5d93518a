// Turns a tab-separated table into the spreadsheet XML that the game and office programs read.
#pragma once

#include <string>
#include <string_view>

namespace Assets {

/// `source` names the table in its heading and in errors.
std::string toSpreadsheet(std::string_view tsv, const std::string& source);

} // namespace Assets
