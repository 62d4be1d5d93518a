// The anti-addiction service as the game sees it, and the stand-in that answers for it on this machine.
#pragma once

#include <functional>
#include <string>

namespace Common {

/// Checks who plays and for how long, and keeps its own screens over the game until it lets the player play.
class AntiAddictionKit {
public:
    struct Config {
        std::string clientId;
        bool useTimeLimit = false;
        bool usePaymentLimit = false;
        bool showSwitchAccount = false;
    };
    /// What the service tells the game; its code says what it decided.
    struct CallbackData {
        int code = 0;
        std::string message;
    };
    using MessageCallback = std::function<void(const CallbackData&)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    virtual ~AntiAddictionKit() = default;

    virtual void init(const Config& config, MessageCallback onMessage, ErrorCallback onError) = 0;
    /// Checks this player; `useServiceAccount` has them sign in with the service's own account instead.
    virtual void startup(bool useServiceAccount, const std::string& userIdentifier) = 0;
    virtual void exit() = 0;
};

/// Lets every player play. It answers on the next frame, as the service does from a thread of its own, and nothing
/// leaves the machine.
class LocalAntiAddictionKit : public AntiAddictionKit {
public:
    /// The service's code for a player who signed in and may play.
    static constexpr int CodeMayPlay = 500;

    void init(const Config& config, MessageCallback onMessage, ErrorCallback onError) override;
    void startup(bool useServiceAccount, const std::string& userIdentifier) override;
    void exit() override {}

private:
    MessageCallback messages;
};

} // namespace Common
