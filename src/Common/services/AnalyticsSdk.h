// What the game asks of the analytics SDK, as an interface of our own, and the local stand-in that keeps the
// events in memory where nothing else reaches.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Common {

class AnalyticsSdk {
public:
    using Attributes = std::map<std::string, std::string>;

    /// The SDK of the platform the game runs on.
    static AnalyticsSdk& platform();

    virtual ~AnalyticsSdk() = default;
    virtual void init(const std::string& appKey, const std::string& channel) = 0;
    virtual void setLogEnabled(bool enabled) = 0;
    virtual void onEvent(const std::string& name, const std::optional<Attributes>& attributes) = 0;
};

class LocalAnalytics final : public AnalyticsSdk {
public:
    struct Event {
        std::string name;
        std::optional<Attributes> attributes;
        bool operator==(const Event&) const = default;
    };

    void init(const std::string& key, const std::string& channelName) override {
        started = true;
        appKey = key;
        channel = channelName;
    }
    void setLogEnabled(bool enabled) override { logEnabled = enabled; }
    void onEvent(const std::string& name, const std::optional<Attributes>& attributes) override {
        events.push_back({name, attributes});
    }

    bool started = false;
    std::string appKey;
    std::string channel;
    bool logEnabled = false;
    std::vector<Event> events;
};

} // namespace Common
