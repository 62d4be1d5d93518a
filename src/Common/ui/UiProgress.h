// A progress bar: the filled image "val" and the first text below the node.
#pragma once

#include "Engine/Engine.h"

namespace Common {
using namespace Engine;

class UiProgress {
public:
    void init(NodeRef node);
    void setVal(int current, int max) const;

    NodeRef root;
    /// None for a bar without one.
    Ref<Text> text;
    Ref<Image> val;
};

} // namespace Common
