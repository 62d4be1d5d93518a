// Short notices on the screen: a toast that rises from below and falls back, an info label that fades after a
// pause, and a text that scrolls through a masked strip.
#pragma once

#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

namespace Ox {

class UiToast {
public:
    /// A shown toast rises this far over its start.
    static constexpr float RiseHeight = 100;
    /// How far below the bottom edge of the canvas it starts.
    static constexpr float StartBelowEdge = 50;
    static constexpr float RiseTime = 0.2f;
    static constexpr float StayTime = 2;
    static constexpr float FallTime = 0.3f;
    static constexpr float ParkDelay = 0.3f;

    static UiToast& Instance();

    /// Copied when no parked toast is left; it has a direct child "Text" with a text label.
    Engine::NodeRef Template;
    /// Parked toasts, the latest last.
    std::vector<Engine::NodeRef> Cache;
    Engine::NodeRef CacheRoot;

    /// Finds the scene's "{UiToastCache}", or makes one.
    void Init();
    void Show(const std::string& str);
    static void InitPosition(const Engine::NodeRef& go);

private:
    void Move(const Engine::NodeRef& go);
};

/// A label shown for a while and then faded out; showing it again starts its while anew.
class UiInform {
public:
    static constexpr float StayTime = 2;
    static constexpr float FadeTime = 0.2f;

    Engine::NodeRef Root;
    Engine::Ref<Engine::Text> Label;
    /// The pending hide.
    Engine::Tween m_seq;

    void Init(const Engine::NodeRef& go);
    void Show(const std::string& str);
};

/// A text moving from the right edge of its mask to beyond the left one, over and over.
class UiMarquee {
public:
    /// Units per second.
    static constexpr float Speed = 50;

    Engine::NodeRef Root;
    Engine::Action OnCompleteScroll;
    Engine::Ref<Engine::Text> Label;
    Engine::Ref<Engine::Button> Btn;
    Engine::Tween m_t;
    Engine::Vec3 m_ptLeft{0}, m_ptRight{0};

    void Init(const Engine::NodeRef& go);
    /// Starts the scroll from the right edge, ending one already running.
    void Reset();
};

} // namespace Ox
