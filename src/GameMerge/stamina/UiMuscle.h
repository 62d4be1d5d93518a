// The merge stamina on the HUD: the points, the clock to the next one, and the way to the offer of more.
#pragma once

#include "Engine/Engine.h"

namespace GameMerge {

class UiMuscle {
public:
    /// Binds "Icon", the first text (the points), "Countdown" and the first button, earns what was regenerated
    /// while the mode was closed, and ticks once a second until the scene's release.
    void init(Engine::NodeRef node);
    /// The points, less those still flying towards the counter.
    void refresh() const;
    /// The once-a-second regeneration.
    void refreshCd() const;
    /// A reward of `n` points paid already, shown as it lands one flight at a time.
    void expect(int n);
    void land();

    Engine::NodeRef root;
    /// Also the picture and the target of the reward's flights.
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> val;
    Engine::Ref<Engine::Text> countdown;

private:
    int inFlight = 0;
};

} // namespace GameMerge
