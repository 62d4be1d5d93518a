// Story mode of the restaurant's interface: while a story plays the HUD and the interactive layer step aside and
// black bars frame the screen, as in a film.
#pragma once

#include "Engine/Engine.h"

namespace GameSim {

/// The black bars, on a copy of "Game2/Ui/BlackBorder" over everything.
class UiNarrateBlackBorder : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Game2/Ui/BlackBorder";
    static constexpr float FadeSeconds = 0.5f;

    /// The bars on screen, or none. A story that starts while bars still stand keeps them.
    static inline Engine::Ref<UiNarrateBlackBorder> ins;

    /// Shows the bars, the standing ones when there are, with their skip button hidden.
    static void appear();
    /// Fades the bars out and forgets them at once; without bars it does nothing.
    static void disappear();

    /// A copy of the template, bound, with no parent yet.
    static Engine::Ref<UiNarrateBlackBorder> create();
    void show() const;
    /// Fades out from wherever the fade in reached, then removes the bars.
    void hide() const;

    Engine::NodeRef root;
    Engine::Ref<Engine::Button> btnSkip;

    void onAttach() override;
};

namespace NarrateUiCtrl {
/// Hides the HUD, the interactive layer and the restaurant's own bubbles, and brings the bars in. What people say
/// stays in view.
void enter();
/// Takes the bars away and brings the HUD, the interactive layer and the bubbles back.
void exit();
/// Where a speech bubble goes: the bubble layer, or while a story plays a layer of its own over it.
Engine::NodeRef speechLayer();
} // namespace NarrateUiCtrl

} // namespace GameSim
