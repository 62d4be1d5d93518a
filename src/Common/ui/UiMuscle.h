// The stamina counter with its recovery clock, refreshed every second.
#pragma once

#include "Engine/core/Signal.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

namespace Common {

/// Binds a node with the texts "Text" and "Time", the markers "Full" and "Unlimited", "Add" and "ClickRegion".
class UiMuscle : public Engine::Object {
public:
    /// The world map's UI root, which its UI sets as it is built: the once-a-second refresh of every stamina
    /// counter is tied to it, and runs on without it elsewhere until the scene's tweens are killed.
    static inline Engine::NodeRef loopTarget;
    /// What a click on a counter offers; set by the offer of stamina for a video.
    static inline Engine::Action offer;

    UiMuscle() = default;
    UiMuscle(const UiMuscle&) = delete;
    UiMuscle& operator=(const UiMuscle&) = delete;
    /// The refresh ends with its counter.
    ~UiMuscle() override { loop.kill(); }

    void init(Engine::NodeRef trans);
    void refresh() const;
    /// The recovery's clock, or the full marker.
    void refreshTime() const;
    /// What is left of the unlimited window.
    void refreshTime2(int secondsLeft) const;
    void onClick() const { Engine::notify(offer); }

    Engine::NodeRef root;
    Engine::Ref<Engine::Text> text, txtTime;
    Engine::NodeRef full, unlimited, add;
    Engine::Ref<Engine::Button> btn;

private:
    Engine::Tween loop;
};

} // namespace Common
