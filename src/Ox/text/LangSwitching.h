// Texts that come from the string table: in content, `<text key="Ui#OK"/>`.
#pragma once

#include <string>

#include "Engine/scene/Node.h"

namespace Ox {

/// Fills the text on its node, and again whenever its key or the selected language changes.
class LangSwitchingCom : public Engine::Copyable<LangSwitchingCom> {
public:
    void apply();

    /// Empty: none yet, and the text is left alone.
    std::string key;

    void onAttach() override;
    void load(const Engine::Element& element) override;
    void onShow() override { applyIfStale(); }
    void update(float) override { applyIfStale(); }

private:
    void applyIfStale();

    std::string appliedKey;
    std::string appliedLanguage;
};

namespace LangSwitching {
/// Refreshes every keyed text at and below `root`, hidden ones too.
void exe(const Engine::NodeRef& root);
} // namespace LangSwitching

} // namespace Ox
