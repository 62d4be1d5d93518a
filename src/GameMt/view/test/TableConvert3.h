// Sheet rows to objects of a type keyed by their "id", through the members that the type names for text. A trial
// beside the tables' own loaders, which nothing calls.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Ox/table/AttributeSetter.h"
#include "Ox/table/Workbook.h"

namespace GameMt::TableConvert3 {

inline constexpr const char* IdColumn = "id";

/// Each row's cells set the members of a new `T` of the same names; a row without an id is kept under "". A
/// repeated id stops the conversion with an `Ox::TableError`.
template <class T>
void exe(const Ox::Grid& table, int headerIdx, std::map<std::string, T>& result) {
    Ox::RecordList rows;
    Ox::TableConvert2::exe(table, headerIdx, rows);
    for (const Ox::Record& row : rows) {
        T object;
        Ox::ObjectAtrributeSetter::setValues(object, row);
        const std::string key = row.text(IdColumn, "");
        if (!result.emplace(key, std::move(object)).second)
            throw Ox::TableError("the id \"" + key + "\" stands in two rows");
    }
}

/// The same with objects of a concrete type kept as their base.
template <class Base, class Concrete>
void exe(const Ox::Grid& table, int headerIdx, std::map<std::string, std::unique_ptr<Base>>& result) {
    Ox::RecordList rows;
    Ox::TableConvert2::exe(table, headerIdx, rows);
    for (const Ox::Record& row : rows) {
        auto object = std::make_unique<Concrete>();
        Ox::ObjectAtrributeSetter::setValues(*object, row);
        const std::string key = row.text(IdColumn, "");
        if (!result.emplace(key, std::move(object)).second)
            throw Ox::TableError("the id \"" + key + "\" stands in two rows");
    }
}

} // namespace GameMt::TableConvert3
