// Windows of time on the wall clock. Each holds its start, and what is left is worked out on every read.
#pragma once

#include <string>

#include "Engine/core/Time.h"

namespace Common {

struct Countdown {
    /// Seconds left, never negative; 0 when it was never started.
    int exe() const;

    Engine::DateTime start;
    /// Seconds.
    int len = 30;
};

/// A countdown whose start is stored under `id` + "_Time".
class CountdownPersistent {
public:
    /// Whether the owner sets the length at every start of the game, or it is stored too, under `id` + "_Len":
    /// a window granted for half an hour must not shrink when the game restarts.
    enum class Length { SetByOwner, Stored };

    static constexpr int DefaultSeconds = 10;

    explicit CountdownPersistent(std::string keyStem = {}, int seconds = DefaultSeconds,
                                 Length kind = Length::SetByOwner);

    /// From now. Nothing is stored until `save`.
    void start() { countdown.start = Engine::DateTime::now(); }
    /// Stores and flushes.
    void save() const;
    /// A missing or unreadable value keeps what is in memory.
    void load();

    std::string id;
    Countdown countdown;

private:
    std::string startKey() const { return id + "_Time"; }
    std::string lengthKey() const { return id + "_Len"; }

    Length length;
};

// While one of these runs, its booster costs nothing.
namespace UnlimitedCarred_BombH {
CountdownPersistent& ins();
}
namespace UnlimitedCarred_BombArea {
CountdownPersistent& ins();
}
namespace UnlimitedCarred_Rainbow {
CountdownPersistent& ins();
}

} // namespace Common

// The world map's windows live here because the shared start-up loads them in every scene.
namespace Home {
/// While it runs, a level needs no stamina.
namespace UnlimitedMuscle {
Common::CountdownPersistent& ins();
}
/// The cooldown of the timed gift, whose length the gift table gives at every start.
namespace GiftLimit {
Common::CountdownPersistent& ins();
}
} // namespace Home
