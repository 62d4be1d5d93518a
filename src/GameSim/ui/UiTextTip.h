// The floating toast: a line of text that rises, stays a moment, and fades away while rising further.
#pragma once

#include <string>

#include "Engine/Engine.h"

namespace GameSim {
using namespace Engine;

class UiTextTip {
public:
    /// Unparented; the caller parents it, sets its text and shows it.
    static UiTextTip create();
    /// Under `parent`, keeping the toast's own layout.
    static UiTextTip createAndShow(const NodeRef& parent, std::string str, float durationStay);
    void init(NodeRef node);
    /// Rises for a second, stays `durationStay` seconds, then fades for a second while rising as far again, and goes.
    void show(float durationStay) const;
    /// `len` units above the bottom edge of the restaurant's interface root.
    void setDockBottom(int len) const;

    NodeRef root;
    Ref<Text> text;
};

} // namespace GameSim
