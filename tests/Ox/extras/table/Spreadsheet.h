// Spreadsheet XML written from grids, for the tests of the older table readers.
#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/core/Strings.h"
#include "Ox/table/Workbook.h"

namespace testing_sheets {

inline std::string escaped(std::string text) {
    text = Engine::replaceAll(std::move(text), "&", "&amp;");
    text = Engine::replaceAll(std::move(text), "<", "&lt;");
    return Engine::replaceAll(std::move(text), "\n", "&#10;");
}

/// Empty cells are left out and the next cell given its column, as a spreadsheet program writes them.
inline std::string spreadsheet(const std::vector<std::pair<std::string, Ox::Grid>>& sheets) {
    std::string body;
    for (const auto& [name, grid] : sheets) {
        body += fmt::format(R"(<Worksheet ss:Name="{}"><Table ss:ExpandedColumnCount="9">)", name);
        for (const auto& row : grid) {
            body += "<Row>";
            for (size_t c = 0; c < row.size(); ++c)
                if (!row[c].empty())
                    body += fmt::format(R"(<Cell ss:Index="{}"><Data ss:Type="String">{}</Data></Cell>)", c + 1,
                                        escaped(row[c]));
            body += "</Row>";
        }
        body += "</Table></Worksheet>";
    }
    return fmt::format(R"(<?xml version="1.0"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
{}</Workbook>)",
                       body);
}

} // namespace testing_sheets
