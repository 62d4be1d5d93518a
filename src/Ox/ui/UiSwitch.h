// An on/off switch made of the children "On" and "Off": the visible one shows the state, and a click on it flips it.
#pragma once

#include "Engine/core/Signal.h"
#include "Engine/scene/Node.h"

namespace Ox {

/// A member of its panel. Its faces' listeners hold it by handle, so it is not copied.
class UiSwitch : public Engine::Object {
public:
    UiSwitch() = default;
    UiSwitch(const UiSwitch&) = delete;
    UiSwitch& operator=(const UiSwitch&) = delete;

    /// Each face needs a button, on it or below it.
    void Init(Engine::NodeRef node);
    bool IsOn() const { return on; }
    /// Shows the state and tells `OnChange`, also when it did not change.
    void setIsOn(bool value);
    void Refresh() const;

    Engine::NodeRef Root;
    Engine::Signal<bool> OnChange;
    /// After a click, following `OnChange`.
    Engine::Signal<bool> OnClickChange;

private:
    void switchOnClick(const Engine::NodeRef& face, bool value);

    Engine::NodeRef onFace, offFace;
    bool on = false;
};

} // namespace Ox
