#include "debug/dialogue/TalkBench.h"

#include <fmt/core.h>

#include "Common/dialogue/Dialogue.h"
#include "Ox/data/Unzip.h"
#include "Ox/table/Workbook.h"
#include "Ox/text/StringTable.h"

namespace Bistro::Debug {

using namespace Engine;

namespace {

/// The scene may be opened straight from the command line, before any shared start-up has read the tables; it
/// reads the two it needs, once a process.
void readTables() {
    auto& groups = Common::CfgDialogue::ins().data;
    if (!Ox::StringTable::currentTableName().empty() && !groups.empty()) return;
    Ox::UnzipStreamingToPersistent{}.Exe();
    if (Ox::StringTable::currentTableName().empty()) {
        const Ox::Workbook strings = Ox::Workbook::load("config/string/string_common.xml");
        Ox::StringTable::merge(Ox::StringTableLoader::parse(strings.grid("Main"), Ox::Workbook::HeaderRow, 1),
                               strings.where("Main"));
        Ox::StringTable::setCurrentTableName("Chinese");
    }
    if (!groups.empty()) return;
    for (const Ox::Record& row : Ox::Workbook::load("config/misc/dialogue.xml").list("Main"))
        groups[row.text("GroupId")].push_back(
            {row.text("Text"), row.text("NameId"), row.text("AvatarId", ""), row.text("RolePos")});
}

} // namespace

void TalkBench::load(const Element&) {
    readTables();
    const NodeRef canvas = node();
    Home::Dialogue::layers[SceneName] = [canvas] { return canvas->find("Layer"); };
    status = canvas->get<Text>("Bench/Status");
    canvas->find("Bench/btnPlay")->onClick([this] {
        status->setText("");
        Home::Dialogue::exe(
            GroupId, [this] { status->setText(status->text() + " · 完"); },
            [this](int line) { status->setText(status->text() + fmt::format(" {}", line + 1)); });
    });
}

} // namespace Bistro::Debug
