// Texts that come from the string table: in content, `<text key="Ui#OK"/>`.
#pragma once

#include <string>

#include "Engine/scene/Node.h"

namespace Ox {

/// Fills the text on its node when the node is first shown. A language switch does not refresh it by itself:
/// whoever switches calls `LangSwitching::exe` on the texts it shows.
class LangSwitchingCom : public Engine::Copyable<LangSwitchingCom> {
public:
    /// Blanks around it are ignored. A copy of a template may be given its key before it is shown.
    std::string key;

    /// Sets the text on the same node to the key's text in the selected language.
    void apply() const;

    void onAttach() override { runEveryFrame(); }
    void load(const Engine::Element& element) override;
    void start() override;
};

namespace LangSwitching {
/// Refreshes every keyed text at and below `root`, hidden ones too.
void exe(const Engine::NodeRef& root);
} // namespace LangSwitching

} // namespace Ox
