// The shell that panels share, and the pop-in, fade and shrink that it is made of.
//
// A panel is a component on its node that holds a `UiPopup`:
//     void onAttach() override { popup.Init(node()).setDestroyIfClose(); }
// and is shown with `popup.Show()`. Every animation here is a tween targeted at the panel's node, so
// `killTweens(panel)` stops it, and it dies with the node.
#pragma once

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Button.h"

namespace Ox {

/// The pop-in: up to a little over the resting scale and back.
class UiBehaviorShow {
public:
    /// Activates the root and pops it in, from the start again when it is popping in already.
    void Show();

    Engine::NodeRef Root;
    /// The resting scale.
    float ScaleShow = 1;
    /// Moves above its siblings, since draw order is sibling order.
    bool ShowTop = true;
    /// Activates every ancestor.
    bool ShowParentPath = true;

private:
    /// Stopped by the next show, which would otherwise start from wherever this one had got to.
    Engine::Tween popIn;
};

/// Fades the group alpha of its root.
class UiBehaviorFade {
public:
    void Init(Engine::NodeRef node) { root = std::move(node); }
    /// Activates the root and fades it in from transparent. Does nothing before `Init`.
    void fadeIn(float seconds);
    /// The root stays active. Does nothing before `Init`.
    void fadeOut(float seconds);

    const Engine::NodeRef& Root() const { return root; }

private:
    bool isBound() const { return root.identity() != nullptr; }

    Engine::NodeRef root;
    /// Each fade stops the one before it.
    Engine::Tween fade;
};

/// A shrink, after which the root is inactive and stays small until it is shown again.
class UiBehaviorClose {
public:
    /// `OnCompleteClose` as it is now runs once the root is inactive.
    void Close() const;

    Engine::NodeRef Root;
    Engine::Action OnCompleteClose;
};

/// The child "mask" or "Mask", which dims what lies behind a panel and takes the taps that miss it.
class UiPopupMask {
public:
    /// Colours the mask and gives it a button when it has none. A panel without a mask is left as it is.
    void init(const Engine::NodeRef& panel);

    Engine::Color cr = Engine::rgba(0, 0, 0, 150);
    /// None for a panel without a mask.
    Engine::Ref<Engine::Button> btn;
};

/// A member of its panel, bound to it once. A click on the mask or on the shallowest "btnClose" closes it.
/// Its buttons' listeners hold it by handle, so it is not copied, and closing from inside any of them is safe.
class UiPopup : public Engine::Object {
public:
    /// Called with the panel's node at the end of every `Init`.
    static inline std::function<void(const Engine::NodeRef&)> globalInit;

    UiPopup() = default;
    UiPopup(const UiPopup&) = delete;
    UiPopup& operator=(const UiPopup&) = delete;

    UiPopup& Init(Engine::NodeRef node);
    /// Pops the panel in above its siblings and fades it in. Throws when the panel was destroyed.
    void Show();
    /// Hides the panel at once, or, with `destroyIfClose`, stops its tweens and destroys it at the end of the frame.
    void Close() const;
    UiPopup& setDestroyIfClose() {
        destroyIfClose = true;
        return *this;
    }

    Engine::NodeRef Root;
    Engine::Ref<Engine::Button> ButtonClose;
    UiBehaviorShow BehaviorShow;
    UiBehaviorFade BehaviorFade;
    UiPopupMask Mask;
    bool destroyIfClose = false;
};

} // namespace Ox
