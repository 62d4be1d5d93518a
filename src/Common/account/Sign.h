// The seven-day sign-in calendar and its storage. The restaurant and the world map read this one state, so that a
// day claimed in either is claimed in both.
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

    // The same rules for any day "yyyy-MM-dd", so that a view of the calendar may keep a day of its own.
    bool isSignedOn(const std::string& day) const { return lastDate == day; }
    /// False when that day is claimed already. The caller saves.
    bool signOn(const std::string& day);
    /// From 0 to 6: the next day of the week before the claim, the day just claimed after it.
    int slotOn(const std::string& day) const;
    States statesOn(const std::string& day) const;

    bool isSignToday() const { return isSignedOn(today()); }
    bool signToday() { return signOn(today()); }
    int getTodayIdx() const { return slotOn(today()); }
    States getStates() const { return statesOn(today()); }
    /// The wall clock's day.
    static std::string today();

    /// Days claimed so far; never reset.
    int count = 0;
    /// The day of the last claim; empty before the first.
    std::string lastDate;
};

/// Keeps the calendar among the stored settings.
namespace SignPersist {
inline constexpr const char* CountKey = "Sign_Count";
inline constexpr const char* LastDateKey = "Sign_LastDate";
/// A value that is absent (-1 or an empty text) leaves the one in memory.
void load();
/// Flushes the stored settings.
void save();
} // namespace SignPersist

} // namespace Common
