/*
 * Binds a panel entry to its node's children; `bg` and `flag` stay null where the template lacks
 * them, so users test them first.
 */
#include "GameMerge/ui/UiEntity.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/ui/ImageSet.h"
#include "GameMerge/scene/EntityPrefab.h"

namespace GameMerge {

void UiEntity::init(Engine::NodeRef node) {
    root = std::move(node);
    if (const Engine::NodeRef back = root->tryFind("bg")) bg = back->get<Engine::Image>();
    icon = root->get<Engine::Image>("Icon");
    txt = root->firstBelow<Engine::Text>();
    if (txt) txt->setText("");
    btn = root->firstBelow<Engine::Button>();
    flag = root->tryFind("Flag");
    Common::ButtonClickSoundSetter::add(root);
}

// Needs `idEntity` set beforehand. When no icon is found for it, the previous picture stays.
void UiEntity::refreshIcon() const {
    if (const Engine::Ref<Engine::Image> source = EntityIcon::getIcon(idEntity)) Common::ImageSet::set(icon, source);
}

} // namespace GameMerge
