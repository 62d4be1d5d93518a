// An on/off switch made of the children "On" and "Off": the visible one shows the state, and a click on it flips it.
#pragma once

#include "Engine/core/Signal.h"
#include "Engine/scene/Node.h"

namespace Ox {

class UiSwitch : public Engine::Object {
public:
    void Init(Engine::NodeRef node);
    bool IsOn() const { return on; }
    void setIsOn(bool value);
    void Refresh() const;

    Engine::NodeRef Root;
    /// After every `setIsOn`, also one that changes nothing.
    Engine::Signal<bool> OnChange;
    /// After a click, following `OnChange`.
    Engine::Signal<bool> OnClickChange;

private:
    void switchOnClick(const Engine::NodeRef& face, bool value);

    Engine::NodeRef onFace, offFace;
    bool on = false;
};

} // namespace Ox
