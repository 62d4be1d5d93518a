// The prop bar at the bottom of the level: a button arms a prop, with its description; a cell prop is then used by
// tapping the board, the reshuffle and the undo with the use button. Using a prop takes one from the account.
#pragma once

#include <map>
#include <string>

#include "Engine/ui/Pointer.h"
#include "GameMt/Ui/UiPropButtons.h"

namespace GameMt {
struct Cell;
}

namespace GameMt::Ui {

class UiPropDescription {
public:
    /// `node` is the bar's root.
    void init(const Engine::NodeRef& node);
    void show(bool visible);
    /// Title and text from the prop's description, split at ":".
    void refresh(PropType type);
    void refreshIcon(PropType type);

    Engine::NodeRef root;
    Engine::Ref<Engine::Text> title, text;
    std::map<std::string, Engine::NodeRef> icons;
};

/// The button that uses an armed reshuffle or undo.
class UiPropButtonUse {
public:
    static constexpr float popSeconds = 0.3f, settleSeconds = 0.1f;
    static constexpr float startScale = 0.1f, popScale = 1.2f;

    void init(const Engine::NodeRef& node);
    void show(bool visible);
    void onClick();

    Engine::NodeRef root;
    PropType propType = PropType::None;
};

/// The layer over the board that takes the tap of an armed prop.
class UiPropTouch {
public:
    void init(const Engine::NodeRef& node);
    void setEnabled(bool enabled);
    void onPointerUp(const Engine::PointerEvent& event);
    /// A cell worth a prop: anything above or under its main piece, or a main piece that is no block.
    static bool can(const Cell* cell);

    Engine::NodeRef root;
    PropType type = PropType::None;
};

class UiProp {
public:
    /// `node` is the HUD root.
    void init(const Engine::NodeRef& node);
    /// The glow goes onto the armed button.
    void showEffect(const Engine::NodeRef& parent);
    /// Back to disarmed.
    void end();
    /// Whether a prop is armed.
    bool armed() const;

    Engine::NodeRef root;
    UiPropDescription propDescription;
    UiPropTouch touch;
    Engine::NodeRef effect;
    UiPropButtonUse buttonUse;
    UiPropButtonList buttonList;
};

} // namespace GameMt::Ui
