#include "Common/config/CfgGeneral.h"

#include "Engine/core/Strings.h"
#include "Ox/data/Unzip.h"

namespace Common {

namespace {

/// Written by the asset build beside the archive.
constexpr const char* ArchiveVersionFile = "version.txt";
/// Follows the application version in the resource version; a new text would unpack every install again.
constexpr const char* ResourceDate = " 11:00 2023/6/7";

} // namespace

const std::string& applicationVersion() {
    static const std::string version = [] {
        std::string release = BISTRO_VERSION;
        const std::optional<std::string> archive = Ox::StreamingAssetReader::read(ArchiveVersionFile);
        const std::string_view build = archive ? Engine::trim(*archive) : std::string_view();
        return build.empty() ? release : release + "+" + std::string(build);
    }();
    return version;
}

CfgGeneral& CfgGeneral::ins() {
    static CfgGeneral general;
    return general;
}

CfgGeneral::CfgGeneral() : resVer(applicationVersion() + ResourceDate) { publish(); }

// A tween whose node died is always dropped by the engine, in either build, so neither switch touches the tweens.
void CfgGeneral::publish() {
    isShowDebugBtn = false;
    lotteyLimit = true;
}

void CfgGeneral::debug() {
    isShowDebugBtn = true;
    lotteyLimit = false;
}

} // namespace Common
