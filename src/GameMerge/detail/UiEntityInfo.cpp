/*
 * Fills one popup with the details of whatever item id it is given, and can be shown again and
 * again. init finds the nodes once and leaves the popup hidden; show then rewrites the icon and
 * texts and asks EntityFactory whether the item emits anything. That answer picks the layout
 * through setMode and, for an emitter, leads to the icons made by refreshOutput.
 */
#include "GameMerge/detail/UiEntityInfo.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/services/Tracking.h"
#include "Common/ui/ImageSet.h"
#include "GameMerge/board/EntityFactory.h"
#include "GameMerge/board/EntityStringHelper.h"
#include "GameMerge/scene/EntityPrefab.h"
#include "GameMerge/ui/Panels.h"

namespace GameMerge {

Engine::Ref<UiEntityInfo> UiEntityInfo::create(const Engine::NodeRef& parent) {
    return createPanel<UiEntityInfo>(parent);
}

void UiEntityInfo::init(Engine::NodeRef node) {
    root = std::move(node);
    icon = root->get<Engine::Image>("Base/Icon");
    // The layout's own icon size is kept here, because show puts it back before each new picture.
    size = icon->node()->sizeDelta();
    name = root->get<Engine::Text>("Base/Name");
    description = root->get<Engine::Text>("Base/Description");
    frame = root->tryFind("Frame");
    if (!frame) frame = root;
    separator = root->find("Separator");
    output = root->find("Output");
    // The first child is the pattern for the output icons; it stays inactive and in first place,
    // which refreshOutput counts on.
    pfOutputIcon = output->child(0);
    pfOutputIcon->setActive(false);
    popup.Init(root);
    root->setActive(false);
    Common::ButtonClickSoundSetter::add(root);
}

void UiEntityInfo::show(const std::string& id) {
    Common::Tracking::ins().ev("Merge_Ui", "UiEntityInfo", "Show_Id_" + id);
    popup.Show();
    icon->node()->setSizeDelta(size);
    if (const Engine::Ref<Engine::Image> source = EntityIcon::getIcon(id)) Common::ImageSet::set(icon, source);
    name->setText(EntityStringHelper::getName(id));
    description->setText(EntityStringHelper::getDescr(id));
    const std::optional<EmitOutputs> outputs = EntityFactory::getEmited(id);
    setMode(outputs.has_value());
    // For a plain item the old output icons stay, but setMode has just hidden their parent.
    if (outputs) refreshOutput(*outputs);
}

void UiEntityInfo::setMode(bool emitter) const {
    frame->setSizeDelta({frame->sizeDelta().x, emitter ? EmitterHeight : PlainHeight});
    separator->setActive(emitter);
    output->setActive(emitter);
}

void UiEntityInfo::refreshOutput(const EmitOutputs& outputs) const {
    const std::vector<Engine::NodeRef> children = output->children();
    for (size_t i = 1; i < children.size(); ++i) children[i]->detachAndDestroy();
    for (const auto& [id, weight] : outputs) {
        const Engine::NodeRef made = pfOutputIcon->copy(output);
        made->setActive(true);
        if (const Engine::Ref<Engine::Image> source = EntityIcon::getIcon(id))
            Common::ImageSet::set(made->firstBelow<Engine::Image>(), source);
    }
}

} // namespace GameMerge
