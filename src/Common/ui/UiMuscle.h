// The stamina counter with its recovery clock, and the offer of a point for a video.
#pragma once

#include "Engine/Engine.h"

namespace Common {
using namespace Engine;

/// Binds a copy of the template "Common/Ui/Muscle", and refreshes it every second for as long as both live.
class UiMuscle : public Object {
public:
    void init(NodeRef node);
    void refresh() const;

    NodeRef root;
    Ref<Text> text, txtTime;
    NodeRef full, unlimited;
    Ref<Button> btn;

private:
    void refreshTime() const;
};

namespace MuscleAd {
void exe();
}

} // namespace Common
