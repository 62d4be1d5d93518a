// The cooldown ring over a locked emitter: its fill runs from the whole cooldown down to none.
#pragma once

#include <memory>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"

namespace GameMerge {

class UiEntityCd {
public:
    /// A copy of the ring template, not yet under any item.
    static std::shared_ptr<UiEntityCd> create();
    void init(const Engine::NodeRef& node);
    /// Fills the ring to `secLeft` / `cdDuration` and empties it evenly over `secLeft` seconds.
    void startCd(float secLeft, int cdDuration);
    /// Ends every tween targeted at the ring, the pending end of the cooldown included.
    void stopCd();

    Engine::NodeRef root;
    Engine::Ref<Engine::Image> val;
};

} // namespace GameMerge
