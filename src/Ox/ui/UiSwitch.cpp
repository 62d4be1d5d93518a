/*
 * Shows one of two faces for a boolean, and gives each face a click that sets the opposite state.
 */
#include "Ox/ui/UiSwitch.h"

#include "Ox/ui/FirstButton.h"

namespace Ox {

using namespace Engine;

void UiSwitch::Init(NodeRef node) {
    Root = std::move(node);
    onFace = Root->find("On");
    offFace = Root->find("Off");
    switchOnClick(onFace, false);
    switchOnClick(offFace, true);
}

void UiSwitch::switchOnClick(const NodeRef& face, bool value) {
    firstButton(face)->onClick.add([self = Ref<UiSwitch>(this), value] {
        if (!self) return;
        self->setIsOn(value);
        // Tested again because an OnChange listener, called inside setIsOn, may have destroyed the
        // panel that holds this switch.
        if (self) self->OnClickChange.emit(value);
    });
}

void UiSwitch::setIsOn(bool value) {
    on = value;
    Refresh();
    OnChange.emit(value);
}

void UiSwitch::Refresh() const {
    onFace->setActive(on);
    offFace->setActive(!on);
}

} // namespace Ox
