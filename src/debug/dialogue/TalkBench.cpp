#include "debug/dialogue/TalkBench.h"

#include <fmt/core.h>

#include "Common/config/SettingsData.h"
#include "Common/config/Tables.h"
#include "Common/dialogue/Dialogue.h"
#include "Ox/data/Unzip.h"

namespace Bistro::Debug {

using namespace Engine;

namespace {

/// The scene may be opened straight from the command line, before any shared start-up has read the tables; it
/// reads them as the start-up does, once a process.
void readTables() {
    if (Common::ConfigLoader::isExe) return;
    Ox::UnzipStreamingToPersistent{}.Exe();
    Common::SettingsDataPersist::load();
    Common::ConfigLoader::exe();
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
