// Puts the selected language's texts into labels whose text holds a key in braces, such as "{Ui_Start}".
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"

namespace Ox {

/// Texts come from `MultiLanguage`. A label's whole text becomes its key's text, so words around the braces are
/// lost. The instance remembers each label's key and can switch languages back and forth; the one-off `Refresh(root)`
/// finds no key in a label it has filled.
class LanguageSwitcher {
public:
    struct Item {
        std::string LangKey;
    };

    /// The text between the first "{" and the next "}", or nothing.
    static std::optional<std::string> KeyIn(const std::string& text);

    /// Remembers every keyed label at or below `root`, hidden ones too.
    void Init(const Engine::NodeRef& root);
    /// A key without a text empties its label. Stops quietly at the first label that is gone.
    void Refresh();
    void Clear() { m_Mapping.clear(); }
    /// Fills the keyed labels at or below `root` that have a text; stops quietly at a failure.
    static void Refresh(const Engine::NodeRef& root);

private:
    std::vector<std::pair<Engine::Ref<Engine::Text>, Item>> m_Mapping;
};

} // namespace Ox
