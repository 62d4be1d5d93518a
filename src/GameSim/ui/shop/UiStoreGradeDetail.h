// The store grade, and how far each of its three scores is from the next one.
#pragma once

#include "GameSim/ui/Panel.h"

namespace GameSim {

class UiStoreGradeDetail : public Panel {
public:
    static Ref<UiStoreGradeDetail> create();
    void init();

private:
    /// A row leads to the panel in which its score is raised; that may be behind a feature gate.
    void wireRow(const std::string& name, const std::string& feature, const Action& open) const;
    void refresh() const;
};

} // namespace GameSim
