// The seven-day sign-in calendar. The restaurant and the world map share this one state.
#pragma once

#include <array>
#include <string>

namespace Common {

class Sign {
public:
    static constexpr int Days = 7;
    enum class SignState { Before, CurrentSigned, CurrentUnsigned, After };
    using States = std::array<SignState, Days>;

    static Sign& ins();

    // A day is "yyyy-MM-dd".
    bool isSignedOn(const std::string& day) const { return lastDate == day; }
    /// False when that day is claimed already. The caller saves.
    bool signOn(const std::string& day);
    /// The slot of that day, from 0 to 6.
    int slotOn(const std::string& day) const;
    States statesOn(const std::string& day) const;

    bool isSignToday() const;
    bool signToday();
    int getTodayIdx() const;
    States getStates() const;

    /// Days claimed so far.
    int count = 0;
    std::string lastDate;
};

namespace SignPersist {
void load();
void save();
} // namespace SignPersist

} // namespace Common

namespace Home {

using SignItemType = Common::Sign::SignState;
namespace SignAccess = Common::SignPersist;

/// The world map's view of the calendar, whose day a developer can replace.
class SignData {
public:
    static SignData& ins();

    bool sign() { return calendar.signOn(today()); }
    bool isSignToday() const { return calendar.isSignedOn(today()); }
    int getTodayIdx() const { return calendar.slotOn(today()); }
    Common::Sign::States calc2() const { return calendar.statesOn(today()); }
    std::string today() const;

    Common::Sign& calendar = Common::Sign::ins();
    /// Empty: the clock's day.
    std::string todayId;
};

} // namespace Home
