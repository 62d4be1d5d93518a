#include "Common/services/AdDialog.h"

#include "Engine/core/Log.h"

namespace Common::AdDialog {

// The shared message box is wired in here once it exists; until then the player's message goes to the log.
std::function<void(const std::string&)> opener = [](const std::string& text) {
    Engine::Log::info("广告提示：{}", text);
};

void open(const std::string& text) {
    if (opener) opener(text);
}

} // namespace Common::AdDialog
