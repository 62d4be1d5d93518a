// The place of a consent panel on the title screen, taken in the screen's start-up order; it has no content yet.
#pragma once

#include "Engine/scene/Node.h"

namespace Loading {

class UiAgree {
public:
    void init(const Engine::NodeRef& trans);

    Engine::NodeRef root;
};

} // namespace Loading
