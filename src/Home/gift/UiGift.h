// The timed gift: a button on the world map's border that offers a reward for a video, once per cooldown, and shows
// the time left until the next one.
#pragma once

#include <string>

#include "Engine/scene/Component.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "Ox/ui/UiPopup.h"

namespace Home {

/// Owned by the gift button's node.
class UiGift : public Engine::Component {
public:
    static constexpr float RefreshSeconds = 1;

    /// Makes `trans` into the gift button; its child "Cooldown" holds the text "Countdown". The refresh lives as
    /// long as the node.
    void init(const Engine::NodeRef& trans);
    /// During the cooldown a box says so; after it, the offer.
    void onClick() const;
    /// A lottery row's id, drawn by the rows' weights; the gift table holds the reward of each.
    static std::string getAwardId();

    Engine::Ref<Engine::Button> btn;
    /// Shown while the cooldown runs.
    Engine::NodeRef cooldown;
    Engine::Ref<Engine::Text> countdown;

private:
    void refreshCountdown() const;
};

/// The offer of the gift: its OK closes it and starts the video.
class UiGiftDialog : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Ui/GiftDialog";

    /// Shown at once under `parent`, and destroyed when it closes.
    static Engine::Ref<UiGiftDialog> create(const Engine::NodeRef& parent);

    Engine::NodeRef root;
    Engine::Ref<Engine::Button> btnOK;
    Ox::UiPopup popup;
};

} // namespace Home
