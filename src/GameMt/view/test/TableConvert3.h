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

namespace detail {
/// A new `Object` a row, its members set from the row's cells, and `keep` of it stored under the row's id.
template <class Object, class Result, class Keep>
void convert(const Ox::Grid& table, int headerIdx, Result& result, Keep keep) {
    Ox::RecordList rows;
    Ox::TableConvert2::exe(table, headerIdx, rows);
    for (const Ox::Record& row : rows) {
        Object object;
        Ox::ObjectAtrributeSetter::setValues(object, row);
        const std::string key = row.text(IdColumn, "");
        if (!result.emplace(key, keep(std::move(object))).second)
            throw Ox::TableError("the id \"" + key + "\" stands in two rows");
    }
}
} // namespace detail

/// Each row's cells set the members of a new `T` of the same names; a row without an id is kept under "". A
/// repeated id stops the conversion with an `Ox::TableError`.
template <class T>
void exe(const Ox::Grid& table, int headerIdx, std::map<std::string, T>& result) {
    detail::convert<T>(table, headerIdx, result, [](T&& object) { return std::move(object); });
}

/// The same with objects of a concrete type kept as their base.
template <class Base, class Concrete>
void exe(const Ox::Grid& table, int headerIdx, std::map<std::string, std::unique_ptr<Base>>& result) {
    detail::convert<Concrete>(table, headerIdx, result, [](Concrete&& object) -> std::unique_ptr<Base> {
        return std::make_unique<Concrete>(std::move(object));
    });
}

} // namespace GameMt::TableConvert3
