// A number of uses a day, with a cooldown between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/core/Time.h"

namespace Common {

struct DailyCount {
    /// Refills the quota on a new day. Returns the uses left.
    int updateData();
    bool canSub() const;
    /// Takes one of today's uses; false when none is left or the cooldown runs.
    bool subCount();
    /// Nothing while no cooldown runs.
    std::optional<std::string> getCdCountdownString() const;

    std::string serialize() const;
    /// An empty or malformed text changes nothing.
    void unserialize(std::string_view text);
    /// Reads the stored value `key` and refills the quota on a new day.
    void load(std::string_view key);
    void save(std::string_view key) const;

    int countMax = 5;
    /// Seconds between two uses.
    int cd = 60;
    int countCurrent = 0;
    /// The last refill.
    Engine::DateTime last;
    /// The last use.
    Engine::DateTime dt;
};

} // namespace Common
