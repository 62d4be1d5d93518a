// Where templates come from, behind one call, so that a scene could take them from elsewhere than the shipped ones.
#pragma once

#include <memory>
#include <string_view>

#include "Engine/scene/Node.h"

namespace Common {

class ResMgr {
public:
    virtual ~ResMgr() = default;
    /// The template `id`, not copied.
    virtual Engine::NodeRef getGo(std::string_view id) = 0;

    /// A `ResMgrRes`.
    static ResMgr& ins();
};

/// The shipped templates, by resource path.
class ResMgrRes : public ResMgr {
public:
    Engine::NodeRef getGo(std::string_view id) override;
};

} // namespace Common
