// A panel that slides between two places, with an optional backdrop that fades in and out alongside.
#pragma once

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"

namespace Ox {

class UiBehaviorSlip {
public:
    /// The backdrop fades in this long whatever the slide takes.
    static constexpr float MaskFadeTime = 0.3f;

    Engine::NodeRef Root;
    Engine::Action OnBeginShow, OnBeginClose, OnFinishClose, OnFinishShow;
    /// Local positions: out of sight and in place.
    Engine::Vec3 PositionStart{0}, PositionEnd{0};
    /// Seconds.
    float Duration = 0.3f;
    /// The image of the direct child "mask", when there is one, and its colour as built.
    Engine::Ref<Engine::Image> m_Mask;
    Engine::Color m_cr{0};

    void Init(const Engine::NodeRef& go);
    void Show();
    void Close();
};

} // namespace Ox
