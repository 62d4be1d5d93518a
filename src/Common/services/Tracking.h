// Usage events: what the game reports of scenes, panels, buttons, props and levels goes through this service.
#pragma once

#include <memory>
#include <string_view>

namespace Common {

class Tracking {
public:
    /// Silent until an adapter is installed.
    static Tracking& ins();
    static void install(std::unique_ptr<Tracking> adapter);
    virtual ~Tracking() = default;

    virtual void init() {}
    virtual void ev(std::string_view /*name*/) {}
    /// Category, action and label.
    virtual void ev(std::string_view /*name*/, std::string_view /*key*/, std::string_view /*val*/) {}
    virtual void levelRet(std::string_view /*name*/, int /*idx*/, bool /*pass*/) {}
};

namespace TrackingInit {
/// Installs the analytics adapter and starts it.
void exe();
} // namespace TrackingInit

} // namespace Common
