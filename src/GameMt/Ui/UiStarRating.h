// The HUD's score: the star bar that fills with the level's score and pops each star as it is earned, and the word
// of praise after a big clearing move.
#pragma once

#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"

namespace GameMt::Ui {

class UiStarRatingStar {
public:
    void init(Engine::NodeRef node);
    /// 0 not earned, 1 earned; the empty star always shows under the earned one.
    void refresh(int value);
    void showAnim();

    Engine::NodeRef root;
    int state = 0;
    Engine::NodeRef img1, img2;
};

class UiStarRatingProgress {
public:
    void init(const Engine::NodeRef& node);
    void refresh();

    Engine::NodeRef root;
    Engine::Ref<Engine::Image> bar;
};

class UiStarRating {
public:
    /// `node` is the HUD root.
    void init(const Engine::NodeRef& node);
    /// Shows the earned stars as they stand, without popping them (an undo may take some back).
    void refresh();
    /// Pops the stars earned since the last look; earned ones stay as they are.
    void refreshAnim();

    Engine::NodeRef root;
    std::vector<UiStarRatingStar> stars;
    UiStarRatingProgress progress;
};

class UiEvaluate {
public:
    /// `node` is the HUD root.
    void init(const Engine::NodeRef& node);
    /// The praise word of `level`, from 1 to the number of words; any other shown word goes at once.
    void show(int level);

    Engine::NodeRef root;
    std::vector<Engine::NodeRef> items;
};

} // namespace GameMt::Ui
