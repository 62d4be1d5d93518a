// A number of uses a day, with a cooldown between two uses. Its owner stores the text form.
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

    /// "uses left,today,last use".
    std::string serialize() const;
    /// An empty text changes nothing, and a field that cannot be read keeps its value.
    void unserialize(std::string_view text);

    int countMax = 5;
    int countCurrent = 0;
    /// The last refill.
    Engine::DateTime last;
    /// Seconds between two uses.
    int cd = 60;
    /// The last use.
    Engine::DateTime dt;

private:
    bool isNewDay() const;
    bool cooling() const;
};

} // namespace Common
