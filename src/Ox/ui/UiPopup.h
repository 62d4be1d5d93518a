// The shell that panels share, and the pop-in, fade and shrink that it is made of.
#pragma once

#include "Engine/scene/Node.h"
#include "Engine/ui/Button.h"

namespace Ox {

class UiBehaviorShow {
public:
    /// Activates the root and pops it in.
    void Show() const;

    Engine::NodeRef Root;
    /// The resting scale.
    float ScaleShow = 1;
    /// Moves above its siblings.
    bool ShowTop = true;
    /// Activates every ancestor.
    bool ShowParentPath = true;
};

class UiBehaviorFade {
public:
    void Init(Engine::NodeRef node) { Root = std::move(node); }
    void fadeIn(float seconds) const;
    /// The root stays active.
    void fadeOut(float seconds) const;

    Engine::NodeRef Root;
};

class UiBehaviorClose {
public:
    /// Shrinks the root, deactivates it and calls `OnCompleteClose`.
    void Close() const;

    Engine::NodeRef Root;
    Engine::Action OnCompleteClose;
};

/// The child "mask" or "Mask", which dims what lies behind a panel.
class UiPopupMask {
public:
    void init(const Engine::NodeRef& panel);

    Engine::Color cr = Engine::rgba(0, 0, 0, 150);
    /// None for a panel without a mask.
    Engine::Ref<Engine::Button> btn;
};

/// A member of its panel. A click on the mask or on the shallowest "btnClose" closes it.
class UiPopup : public Engine::Object {
public:
    /// Called with the panel's node at the end of every `Init`.
    static inline std::function<void(const Engine::NodeRef&)> globalInit;

    void Init(Engine::NodeRef node);
    void Show() const;
    /// Hides the panel, or destroys it with `destroyIfClose`.
    void Close() const;
    void setDestroyIfClose() { destroyIfClose = true; }

    Engine::NodeRef Root;
    Engine::Ref<Engine::Button> ButtonClose;
    UiBehaviorShow BehaviorShow;
    UiBehaviorFade BehaviorFade;
    UiPopupMask Mask;
    bool destroyIfClose = false;
};

} // namespace Ox
