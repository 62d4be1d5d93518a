#include "GameSim/ui/Widget.h"

#include "Common/ui/ImageSet.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/text/LangSwitching.h"

namespace GameSim {

NodeRef copyBeside(const NodeRef& model) {
    NodeRef copy = model->copy(model->parent());
    copy->setActive(true);
    return copy;
}

void setIcon(const Ref<Image>& icon, const Ref<Image>& source) {
    icon->enabled = static_cast<bool>(source);
    if (!source) return;
    // Fitting shrinks the node and mirroring flips it, and neither may add up when an icon is used again.
    NodeRef node = icon->node();
    Vec2 box = node->size();
    node->setScale(glm::abs(node->scale()));
    Common::ImageSet::set(icon, source);
    node->setSize(box);
    icon->preserveAspect = true;
}

Ref<Image> portraitOf(const std::string& roleId) {
    const ImagesByName& portraits = Prefab::ins().roleIcon;
    return portraits.at(portraits.contains(roleId) ? roleId : "Unknown");
}

void setKey(const NodeRef& node, std::string key) {
    auto keyed = node->firstBelow<Text>()->node()->getOrAdd<Ox::LangSwitchingCom>();
    keyed->key = std::move(key);
    keyed->apply();
}

} // namespace GameSim
