/*
 * Keeps flag and state in step by sending both Init and clicks through SetCheck; only a click goes
 * on to call OnClick, after the state has changed.
 */
#include "Ox/extras/ui/UiCheckbox.h"

#include "Ox/ui/FirstButton.h"

namespace Ox {

using namespace Engine;

void UiCheckbox::Init(NodeRef go) {
    Root = std::move(go);
    m_CheckFlag = Root->find("CheckFlag");
    firstButton(Root)->onClick.add([self = Ref<UiCheckbox>(this)] {
        if (!self) return;
        self->SetCheck(!self->m_IsChecked);
        if (self->OnClick) self->OnClick(self->m_IsChecked);
    });
    SetCheck(false);
}

void UiCheckbox::SetCheck(bool val) {
    m_CheckFlag->setActive(val);
    m_IsChecked = val;
}

} // namespace Ox
