/*
 * Listens to the log and writes errors with their traces onto a panel that is hidden until one
 * arrives. The panel is built before the listener is registered, because each error goes straight
 * into it, and the panel's destruction removes the listener.
 */
#include "Common/diagnostics/ExceptionHandler.h"

#include <fmt/core.h>

#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "Ox/frame/FrameHooks.h"
#include "Ox/ui/FirstButton.h"

namespace Common::ExceptionHandler {

using namespace Engine;

namespace {

int listener = 0;

/// Fills the text while the panel is hidden, so that its layout is sized for a long entry before the first one comes.
constexpr size_t PlaceholderLength = 174;

std::string joined() {
    std::string text;
    for (const std::string& entry : entries) text += entry;
    return text;
}

} // namespace

void init() {
    root = Templates::instantiate("Common/Ui/Ex");
    Scenes::keep(root);
    root->setActive(false);
    txt = root->search("Text")->get<Text>();
    // Closing only hides the panel; the entries stay, so the next error brings the earlier ones
    // back with it.
    Ox::firstButton(root)->onClick.add([] { root->setActive(false); });
    txt->setText("2" + std::string(PlaceholderLength - 1, '3'));
    listener = Log::addListener([](const Log::Entry& entry) { handler(entry.message, entry.trace, entry.level); });
    root->add<Ox::EventDestroy>(clear);
}

void handler(const std::string& condition, const std::string& stackTrace, Log::Level type) {
    if (type != Log::Level::Error && type != Log::Level::Exception) return;
    entries.push_front(fmt::format("{}\n{}\n\n", condition, stackTrace));
    // The newest is at the front, so the 31st entry pushes out the oldest.
    if (entries.size() > MaxEntries) entries.pop_back();
    root->setActive(true);
    txt->setText(joined());
}

// The id is zeroed as it is taken, so a second call does not hand the old id over again.
void clear() { Log::removeListener(std::exchange(listener, 0)); }

} // namespace Common::ExceptionHandler
