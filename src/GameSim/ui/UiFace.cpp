/*
 * Builds a face bubble from its template; when the component attaches, it hands its own node to
 * the show, fade and close behaviours. The picture is borrowed by name from the prefab table, and
 * showing runs the show and fade behaviours together.
 */
#include "GameSim/ui/UiFace.h"

#include "Engine/scene/Templates.h"
#include "Engine/ui/Image.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/util/Hierarchy.h"

namespace GameSim {

using namespace Engine;

namespace {
constexpr float FadeInSeconds = 0.2f;
}

Ref<UiFace> UiFace::create() {
    const NodeRef root = Templates::instantiate(TemplatePath);
    root->setActive(true);
    return root->add<UiFace>();
}

void UiFace::onAttach() {
    root = node();
    icon = Ox::Finder::FindBfs(root, "Icon")->get<Image>();
    behaviorShow.Root = root;
    behaviorFade.Init(root);
    behaviorClose.Root = root;
}

void UiFace::setIcon(const std::string& iconName) {
    // The name must already be in the face table; the lookup comes before the icon is changed.
    const Ref<Image>& face = Prefab::ins().face.at(iconName);
    icon->sprite = face->sprite;
    icon->color = face->color;
    icon->preserveAspect = true;
}

void UiFace::show() {
    behaviorShow.Show();
    behaviorFade.fadeIn(FadeInSeconds);
}

} // namespace GameSim
