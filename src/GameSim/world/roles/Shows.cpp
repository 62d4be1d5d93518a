#include "GameSim/world/roles/Shows.h"

#include <array>
#include <vector>

#include "GameSim/management/articles/Article.h"

namespace GameSim {

namespace PreviewAnim {

namespace {

constexpr float BlinkSeconds = 0.7f;
constexpr Color Dimmed{0.8f, 0.8f, 0.8f, 1};

/// The pictures of the article itself, not of whoever sits at it or what is served on it.
std::vector<Ref<Image>> pictures(const Article& article) {
    std::vector<Ref<Image>> found;
    for (const NodeRef& child : article.presentation.root->children()) {
        if (child->name == "Role" || child->name.starts_with("Food")) continue;
        for (const Ref<Image>& image : child->allBelow<Image>(true)) found.push_back(image);
    }
    return found;
}

} // namespace

void play(const Ref<Article>& article) {
    if (!article) return;
    const NodeRef root = article->presentation.root;
    for (const Ref<Image>& image : pictures(*article)) {
        sequence(root)
            .then(tintTo(image, Dimmed, BlinkSeconds).ease(Ease::Linear))
            .then(tintTo(image, White, BlinkSeconds).ease(Ease::Linear))
            .loop();
    }
}

void end(const Ref<Article>& article) {
    if (!article) return;
    killTweens(article->presentation.root);
    for (const Ref<Image>& image : pictures(*article)) {
        killTweens(image);
        image->color = White;
    }
}

} // namespace PreviewAnim

namespace AnimHelper {

void shake(const NodeRef& trans, float delay) {
    constexpr std::array TurnDegrees = {-15.0f, 15.0f, -10.0f, 10.0f, -5.0f, 5.0f, 0.0f};
    // Each turn takes the same short time, whatever its angle, so that the whole rock is over in about two seconds.
    constexpr float TurnSeconds = 0.3f;
    Sequence rock = sequence(trans);
    for (const float degrees : TurnDegrees) rock = rock.then(rotateTo(trans, degrees, TurnSeconds));
    rock.delay(delay);
}

} // namespace AnimHelper

} // namespace GameSim
