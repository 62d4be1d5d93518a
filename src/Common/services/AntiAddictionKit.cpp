#include "Common/services/AntiAddictionKit.h"

#include "Ox/frame/MainThreadCall.h"

namespace Common {

void LocalAntiAddictionKit::init(const Config& /*config*/, MessageCallback onMessage, ErrorCallback /*onError*/) {
    messages = std::move(onMessage);
}

void LocalAntiAddictionKit::startup(bool /*useServiceAccount*/, const std::string& /*userIdentifier*/) {
    // The start-up may come before the shared initialisation, which would create the queue's pump only later.
    Ox::MainThreadCall::ins().init();
    Ox::MainThreadCall::ins().exe([messages = messages] { Engine::notify(messages, CallbackData{CodeMayPlay, {}}); });
}

} // namespace Common
