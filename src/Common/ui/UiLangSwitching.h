// The choice of language: a toggle for each, named for the language's string table.
#pragma once

#include <string>

#include "Engine/core/Ref.h"
#include "Engine/scene/Node.h"

namespace Common {

class UiLangSwitching {
public:
    /// Binds the child "LangSwitching" of `trans`, with the toggle of the present language on.
    void init(const Engine::NodeRef& trans);
    /// Selects the language's table and stores the choice. Texts on screen change only where `onChanged` refreshes
    /// them.
    void setLang(const std::string& name);

    Engine::NodeRef root;
    /// After a change of language.
    Engine::Action onChanged;

private:
    void showChosen() const;
};

} // namespace Common
