// The older road from a sheet to records, steered by parameters written into the sheet's first cell.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>

#include "Ox/table/Workbook.h"

namespace Ox {

/// Field name to cell text.
using TableFields = tsl::ordered_map<std::string, std::string>;
/// By record key, in the order the keys first appear.
using TableRecords = tsl::ordered_map<std::string, TableFields>;

/// Cell A1 holds lines of "Key=Value": "FieldOrientation" ("Landscape": records are rows; "Portrait": records are
/// columns), "HeaderIndex" (the row or column of the field names), "RecordStartIndex" and "KeyIndex". The key of a
/// landscape record is always its cell in column 0, that of a portrait record its cell in row 1; "KeyIndex" must be
/// given but chooses nothing. Every fault is a `TableError`.
namespace TableConvert {

/// Lines between `separator1`, each split at `separator2` with empty pieces dropped into key and value; empty lines
/// are skipped, a later key wins, and a line without a value is an error.
tsl::ordered_map<std::string, std::string> GetParams(std::string_view str, char separator1, char separator2);

/// Throws when the sheet has no such cell.
const std::string& Cell(const Grid& table, int row, int column);

/// The cell A1 parameter `key`, which must be there and be a whole number.
int IndexParam(const tsl::ordered_map<std::string, std::string>& params, const std::string& key);

/// A later record with a key already seen replaces (landscape) or adds to (portrait) the earlier one.
TableRecords ToWithKey(const Grid& table);

} // namespace TableConvert

} // namespace Ox
