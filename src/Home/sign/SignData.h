// The world map's reading of the sign-in calendar. It holds no count or day of its own: a copy in memory would let
// the world map claim again a day that the restaurant had claimed.
#pragma once

#include <string>

#include "Common/account/Sign.h"

namespace Home {

using SignItemType = Common::Sign::SignState;
/// The calendar's one storage.
namespace SignAccess = Common::SignPersist;

class SignData {
public:
    static SignData& ins();

    bool sign() { return calendar().signOn(today()); }
    bool isSignToday() const { return calendar().isSignedOn(today()); }
    int getTodayIdx() const { return calendar().slotOn(today()); }
    Common::Sign::States calc2() const { return calendar().statesOn(today()); }

    /// `todayId` when a developer set one, else the wall clock's day: the same day as the restaurant's, since a day of
    /// its own kept from the start of the run would let a claim before midnight be made again after it.
    std::string today() const { return todayId.empty() ? Common::Sign::today() : todayId; }
    static Common::Sign& calendar() { return Common::Sign::ins(); }

    /// A day put in by the developer panel to try the next days; empty in play.
    std::string todayId;
};

} // namespace Home
