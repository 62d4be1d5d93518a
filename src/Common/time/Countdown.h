// Windows of time on the wall clock: each holds its start, and what is left is worked out on every read.
#pragma once

#include <string>

#include "Engine/core/Time.h"

namespace Common {

/// Truncated towards zero and held within the range of an int.
int wholeSecondsSince(Engine::DateTime start);

namespace TimeLenString {
/// "mm:ss"; the minutes are not capped.
std::string toString(int seconds);
} // namespace TimeLenString

namespace SecondString {
inline std::string exe(int seconds) { return TimeLenString::toString(seconds); }
} // namespace SecondString

struct Countdown {
    /// Seconds left; 0 when it was never started.
    int exe() const;

    Engine::DateTime start;
    /// Seconds.
    int len = 30;
};

/// A countdown whose start is stored under `id` + "_Time".
class CountdownPersistent {
public:
    /// Whether the length is its owner's to set at every start of the game, or is stored too, under `id` + "_Len".
    enum class Length { Fixed, Stored };

    explicit CountdownPersistent(std::string keyStem = {}, int seconds = 10, Length kind = Length::Fixed)
        : id(std::move(keyStem)), countdown{{}, seconds}, length(kind) {}

    /// From now; `save` stores it.
    void start() { countdown.start = Engine::DateTime::now(); }
    void save() const;
    void load();

    std::string id;
    Countdown countdown;

private:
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
/// While it runs, a level needs no stamina.
namespace UnlimitedMuscle {
CountdownPersistent& ins();
}

} // namespace Common

namespace Home {
namespace UnlimitedMuscle = Common::UnlimitedMuscle;
/// The cooldown of the timed gift.
namespace GiftLimit {
Common::CountdownPersistent& ins();
}
} // namespace Home
