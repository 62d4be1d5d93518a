#include "GameSim/ui/bubbles/Bubble.h"

#include <stdexcept>

#include "GameSim/management/articles/Article.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/scene/Prefab.h"

namespace GameSim {
namespace {

constexpr float FadeInSeconds = 0.2f;

} // namespace

NodeRef copyTemplate(std::string_view path, std::string_view child) {
    NodeRef model = ResMgr::getGo(path);
    if (!model) throw std::runtime_error(fmt::format("there is no template \"{}\"", path));
    NodeRef copy = (child.empty() ? model : model->find(child))->copy();
    copy->setActive(true);
    return copy;
}

void BubbleLayer::add(const NodeRef& bubble) { bubble->setParent(UiMain::ins().bubble, Keep::Local); }

Vec3 BubbleLayer::positionOf(const NodeRef& node) { return UiMain::ins().bubble->toLocal(node->worldPosition()); }

void BubbleLayer::placeOver(const NodeRef& bubble, const Article& article, Vec2 offset, bool keepZ) {
    const Vec3 at = article.presentation.root->position();
    bubble->setPosition(Vec3(at.x + offset.x, at.y + offset.y, keepZ ? at.z : 0));
}

void BubbleLayer::placeOver(const NodeRef& bubble, const Role& role, Vec2 offset) {
    const Vec3 feet = positionOf(role.presentation.root);
    bubble->setPosition(Vec3(feet.x + offset.x, feet.y + offset.y, 0));
}

void BubbleShow::init(const NodeRef& root) {
    behaviorShow.Root = root;
    behaviorFade.Init(root);
}

void BubbleShow::show() {
    behaviorShow.Show();
    behaviorFade.fadeIn(FadeInSeconds);
}

} // namespace GameSim
