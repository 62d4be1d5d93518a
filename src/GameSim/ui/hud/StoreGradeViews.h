// The store grade on the HUD, and its detail: how far each score has come towards the next grade, and the way to
// the panel that raises it.
#pragma once

#include "Common/ui/UiProgress.h"
#include "Engine/Engine.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {
using namespace Engine;

/// The badge; a tap opens the detail.
class UiStoreGrade {
public:
    void init(const NodeRef& trans);
    void refresh() const;

    NodeRef root;
    Ref<Text> val;
};

/// One a visit; it goes when it closes, and shows the scores as they were when it opened.
class UiStoreGradeDetail : public Component {
public:
    static constexpr const char* TemplatePath = "Game2/Ui/Ui";

    /// One score towards the next grade.
    class UiNextItem {
    public:
        void init(const NodeRef& trans);

        NodeRef root;
        Common::UiProgress progress;
        Ref<Button> btn;
    };

    static Ref<UiStoreGradeDetail> create();
    void init(const NodeRef& trans);
    void refresh() const;
    void close() const { popup.Close(); }

    NodeRef root;
    Ox::UiPopup popup;
    UiNextItem scoreArticle;
    UiNextItem ScoreFood;
    UiNextItem ScoreEmployee;
    Ref<Text> grade;
};

} // namespace GameSim
