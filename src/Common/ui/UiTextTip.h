// The toast of every scene: a line of text that rises, stays, fades and destroys itself.
#pragma once

#include "Engine/Engine.h"

namespace GameSim {
using namespace Engine;

class UiTextTip : public Component {
public:
    /// Without a parent.
    static Ref<UiTextTip> create();
    static Ref<UiTextTip> createAndShow(const NodeRef& parent, std::string message, float durationStay);
    /// The usual notice: in the scene's popup layer, docked `len` units above its bottom edge.
    static Ref<UiTextTip> showDocked(std::string message, float durationStay = 1, int len = 300);

    void show(float durationStay) const;
    /// `len` units above the bottom edge of the scene's popup layer.
    void setDockBottom(int len) const;

    NodeRef root;
    Ref<Text> text;

    void onAttach() override;
};

} // namespace GameSim
