/*
 * Turns a reward id and a count into a change of the account or a timed window, and saves it. exe
 * tries whole ids first, then splits at the underscore. That order matters:
 * "UnlimitedCarried_Rainbow" has an underscore too, and split first it would yield the unknown
 * kind "UnlimitedCarried" and grant nothing.
 */
#include "Home/award/GetAward.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/account/Account.h"
#include "Common/time/Countdown.h"

namespace Home::GetAward {

namespace {

constexpr int SecondsPerMinute = 60;

using Window = Common::CountdownPersistent& (*)();

// Holds accessor functions, so a window is fetched only when its name matches.
constexpr std::array<std::pair<std::string_view, Window>, 4> UnlimitedWindows{{
    {"UnlimitedMuscle", &UnlimitedMuscle::ins},
    {"UnlimitedCarried_BombH", &Common::UnlimitedCarred_BombH::ins},
    {"UnlimitedCarried_BombArea", &Common::UnlimitedCarred_BombArea::ins},
    {"UnlimitedCarried_Rainbow", &Common::UnlimitedCarred_Rainbow::ins},
}};

void openWindow(Common::CountdownPersistent& window, int minutes) {
    // The count is in minutes: 30 gives a length of 1800 seconds.
    window.countdown.len = minutes * SecondsPerMinute;
    window.start();
    window.save();
}

} // namespace

void exe(std::string_view id, int count) {
    Common::Account& account = Common::Account::ins();
    if (id == "Coin") {
        account.money += count;
        Common::AccountPersist::save();
        return;
    }
    for (const auto& [name, window] : UnlimitedWindows)
        if (id == name) return openWindow(window(), count);

    const size_t cut = id.find('_');
    if (cut == std::string_view::npos) return;
    const std::string_view kind = id.substr(0, cut);
    std::string_view what = id.substr(cut + 1);
    // Drops anything from a second underscore on: "Carried_A_B" leaves "A". With no second
    // underscore the whole rest is kept.
    what = what.substr(0, what.find('_'));
    if (kind == "Carried") {
        account.boosterCount.add(std::string(what), count);
    } else if (kind == "Prop") {
        const std::optional<GameMt::PropType> prop = GameMt::propTypeNamed(what);
        if (!prop) throw std::runtime_error("the reward \"" + std::string(id) + "\" names no prop");
        account.propCount.add(*prop, count);
    }
    Common::AccountPersist::save();
}

} // namespace Home::GetAward
