/*
 * Holds the shared plumbing of the developer overlays: finding sections and controls by name,
 * attaching actions, and turning typed text into numbers. Wiring helpers go through `control`,
 * which throws with the node's path when the first name is not found, so a renamed control shows
 * up when the overlay is bound. Bad typed input is no error: the parsers return an empty optional
 * for the caller to handle.
 */
#include "debug/panels/DebugPanel.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/config/CfgGeneral.h"
#include "Common/config/Tables.h"
#include "Common/services/Ad.h"

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Engine/platform/App.h"

namespace Bistro::Debug {

using namespace Engine;

void bindOverlay(const NodeRef& overlay, const NodeRef& panel) {
    Common::ButtonClickSoundSetter::add(overlay);
    panel->setActive(false);
    overlay->find("btnDebug")->onClick([panel] { panel->setActive(!panel->isActive()); });
    overlay->setActive(Common::CfgGeneral::ins().isShowDebugBtn);
}

NodeRef section(const NodeRef& panel, std::string_view name) {
    NodeRef found = panel->search(name);
    if (!found) throw std::runtime_error(fmt::format("{} has no section {}", panel->path(), name));
    return found;
}

namespace {

/// The path's first name is looked for anywhere in the section, and the rest of the path from there.
NodeRef control(const NodeRef& section, std::string_view path) {
    // For "Box/btnGo", `slash` is 3: "Box" is searched at any depth, then "btnGo" is found from
    // there. Without a slash, `substr(0, npos)` is the whole path, and the first hit is the
    // result.
    const size_t slash = path.find('/');
    const NodeRef first = section->search(path.substr(0, slash));
    if (!first) throw std::runtime_error(fmt::format("{} has no {}", section->path(), path));
    return slash == std::string_view::npos ? first : first->find(path.substr(slash + 1));
}

} // namespace

void onClick(const NodeRef& section, std::string_view path, Action action) {
    control(section, path)->onClick(std::move(action));
}

Ref<InputField> field(const NodeRef& section, std::string_view path) {
    return control(section, path)->get<InputField>();
}

Ref<InputField> firstField(const NodeRef& section) {
    // Children are tried in order, each with everything below it, so a field deep inside an early
    // child wins over one near the top of a later child.
    for (const NodeRef& child : section->children())
        if (Ref<InputField> input = child->firstBelow<InputField>()) return input;
    throw std::runtime_error(section->path() + " has no input field");
}

std::optional<int> wholeNumber(const Ref<InputField>& input) { return tryParseInt(input->text()); }

std::optional<std::vector<int>> wholeNumbers(std::string_view text, size_t count) {
    std::vector<int> numbers;
    for (const std::string& piece : splitNonEmpty(text, ",")) {
        const std::optional<int> number = tryParseInt(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    // Every piece has been parsed before the cut, so with a `count` of 2, "3,,5,8" gives 3 and 5,
    // while "3,5,x" gives nothing although its first two pieces are good.
    if (numbers.size() < count) return std::nullopt;
    numbers.resize(count);
    return numbers;
}

void wireAdvert(const NodeRef& section) {
    onClick(section, "btnInit", [] { Common::Ad::ins().init(); });
    onClick(section, "btnVideo", [] { Common::Ad::ins().showVideo([] {}); });
}

void wireServerTrials(const NodeRef& section) {
    // Each would end as soon as it began.
    for (const char* trial : {"btnInit", "btnDownload", "btnUpload", "btnConfig"}) onClick(section, trial, [] {});
    field(section, "LocalID")->setText(App::deviceId());
}

bool knowsDialogue(const std::string& groupId) {
    if (Common::CfgDialogue::ins().data.contains(groupId)) return true;
    Log::warning("对话表里没有对话组 {}", groupId);
    return false;
}

} // namespace Bistro::Debug
