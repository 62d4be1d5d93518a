// The developers' scene for rewarded videos: watch one on whatever adapter start-up installs, and see what it pays.
#pragma once

#include <functional>
#include <string>

#include "Engine/scene/Component.h"
#include "Engine/ui/Text.h"

namespace Bistro::Debug {

class AdvertsScene : public Engine::Component {
public:
    /// What a watched video pays, in coins.
    static constexpr int Reward = 100;

    void onAttach() override;
    void onDestroy() override;

private:
    void showCoins();
    void showPaid();

    Engine::Ref<Engine::Text> coins, status;
    /// The box's own, given back when the scene ends.
    std::function<void(const std::string&)> formerBox;
};

} // namespace Bistro::Debug
