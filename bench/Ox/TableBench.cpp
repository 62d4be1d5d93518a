// How long a large configuration table takes from spreadsheet text to records.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Ox/table/Workbook.h"

namespace {

constexpr int Columns = 12;

std::string spreadsheetOf(int records) {
    // The first row holds a title, the second is empty, and the third, left open here, takes the
    // column names.
    std::string rows = "<Row><Cell><Data>Title</Data></Cell></Row><Row/><Row>";
    for (int column = 0; column < Columns; ++column) rows += fmt::format("<Cell><Data>c{}</Data></Cell>", column);
    rows += "</Row>";
    // The first "c0" in the text is the first column's name, so the header reads id, c1 and so on
    // up to c11.
    rows.replace(rows.find("c0"), 2, "id");
    for (int record = 0; record < records; ++record) {
        rows += "<Row>";
        // Record 3 gets the cells 3-0 to 3-11, so no two records share an id.
        for (int column = 0; column < Columns; ++column)
            rows += fmt::format("<Cell><Data ss:Type=\"String\">{}-{}</Data></Cell>", record, column);
        rows += "</Row>\n";
    }
    return fmt::format(R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"
        xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"><Worksheet ss:Name="Main">
        <Table ss:ExpandedColumnCount="{}">{}</Table></Worksheet></Workbook>)",
                       Columns, rows);
}

void TableToRecords(benchmark::State& state) {
    // The text is built once before the loop, so the timing covers only parsing and conversion.
    const std::string text = spreadsheetOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto sheets = Ox::ExcelXmlDataParser::Parse(text);
        benchmark::DoNotOptimize(Ox::TableConvert2::exe(sheets.at("Main"), 2));
    }
    // Each iteration parses the whole text, so the byte rate can be compared between 100 and 2000
    // records.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(TableToRecords)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
