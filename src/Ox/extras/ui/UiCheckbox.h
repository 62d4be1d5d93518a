// A checkbox: a click on its button flips it, and the child "CheckFlag" shows when it is checked.
#pragma once

#include <functional>

#include "Engine/scene/Node.h"

namespace Ox {

/// Its button's listener holds it by handle, so it is not copied.
class UiCheckbox : public Engine::Object {
public:
    UiCheckbox() = default;
    UiCheckbox(const UiCheckbox&) = delete;
    UiCheckbox& operator=(const UiCheckbox&) = delete;

    /// Needs the child "CheckFlag" and a button on `go` or below it. Starts unchecked.
    void Init(Engine::NodeRef go);
    /// Tells nobody.
    void SetCheck(bool val);
    bool IsChecked() const { return m_IsChecked; }

    Engine::NodeRef Root;
    /// After a click, with the new state.
    std::function<void(bool)> OnClick;

private:
    bool m_IsChecked = false;
    Engine::NodeRef m_CheckFlag;
};

} // namespace Ox
