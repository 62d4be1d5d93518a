// A progress bar: the filled image "val" and the first text at or below the bar's node.
#pragma once

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"

namespace Common {

class UiProgress {
public:
    /// Half filled until the first `setVal`.
    void init(Engine::NodeRef trans);
    /// "3 / 4"; `max` is above 0.
    void setVal(int current, int max) const;

    Engine::NodeRef root;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> val;
};

} // namespace Common
