// The HUD's highlight: a dark mask over everything, and the nodes lifted above it so that they stay bright and
// touchable. A lifted node goes back to its old parent and place among its siblings when the highlight ends.
#pragma once

#include <utility>
#include <vector>

#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"

namespace GameMt::Ui {

class UiHighLight {
public:
    static constexpr float FadeSeconds = 0.5f;

    /// `node` is the HUD root.
    void init(const Engine::NodeRef& node);
    void show(bool v);
    /// Callers may chain their own completion on the fade.
    Engine::Tween showFade(bool v);

    /// "HighLight": the lifted nodes become its children, drawn above its mask.
    Engine::NodeRef root;
    Engine::Ref<Engine::Image> mask;
    /// As the scene gave it.
    float maskAlpha = 0;
};

class UiHighLightCtrl {
public:
    struct SaveItem {
        Engine::NodeRef parent;
        int siblingIndex = 0;
        bool worldPosStay = true;
    };

    static UiHighLightCtrl& ins();

    /// Lifts the node above the mask; a node already lifted is left alone.
    void add(const Engine::NodeRef& trans, bool worldPosStay);
    /// Shows the mask at once and lifts every node of the list, keeping its world placement.
    void exe(const std::vector<Engine::NodeRef>& list);
    void show(bool v);
    Engine::Tween showFade(bool v);
    /// Hides the mask at once and puts every lifted node back, the last lifted first.
    void recover();
    /// Fades the mask out, then puts the nodes back.
    void hideMaskAndRecover();

    /// In the order of lifting.
    std::vector<std::pair<Engine::NodeRef, SaveItem>> saveItems;
};

} // namespace GameMt::Ui
