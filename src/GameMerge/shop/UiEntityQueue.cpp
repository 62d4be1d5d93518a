/*
 * Shows one item id at a time as a popping icon and passes taps on to EntityQueue, which holds the
 * order of delivery. Run init before show, which needs the icon and its laid-out size.
 */
#include "GameMerge/shop/UiEntityQueue.h"

#include "Common/ui/ImageSet.h"
#include "GameMerge/scene/EntityPrefab.h"
#include "GameMerge/shop/EntityQueue.h"
#include "Ox/ui/FirstButton.h"

namespace GameMerge {
namespace {

constexpr float PopScale = 1.2f;
constexpr float PopSeconds = 0.2f;

} // namespace

void UiEntityQueue::init(Engine::NodeRef node) {
    root = std::move(node);
    root->setActive(false);
    icon = root->get<Engine::Image>("Icon");
    size = icon->node()->size();
    Ox::firstButton(root)->onClick.add([] { EntityQueue::dequeue(); });
}

void UiEntityQueue::show(const std::string& id) const {
    root->setActive(true);
    const Engine::NodeRef picture = icon->node();
    picture->setSizeDelta(size);
    if (const Engine::Ref<Engine::Image> source = EntityIcon::getIcon(id)) Common::ImageSet::set(icon, source);
    // A pop cut short can leave the scale at, say, 1.1, so its tween is stopped before the scale
    // goes back to 1.
    Engine::killTweens(picture);
    picture->setScale(1);
    Engine::sequence(picture)
        .then(Engine::scaleTo(picture, PopScale, PopSeconds))
        .then(Engine::scaleTo(picture, 1, PopSeconds));
}

} // namespace GameMerge
