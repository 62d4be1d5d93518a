// The item info popup: an item's name and description, and for an emitter what it produces.
#pragma once

#include <string>

#include "Engine/Engine.h"
#include "GameMerge/config/CfgEntity.h"
#include "Ox/ui/UiPopup.h"

namespace GameMerge {

class UiEntityInfo : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "GameMerge/Ui/EntityInfo";
    static constexpr float EmitterHeight = 350;
    static constexpr float PlainHeight = 150;

    /// Bound under `parent`, and hidden until `show`; closing only hides it.
    static Engine::Ref<UiEntityInfo> create(const Engine::NodeRef& parent);
    void init(Engine::NodeRef node);
    void show(const std::string& id);
    /// Tall with the outputs for an emitter, short without them otherwise.
    void setMode(bool emitter) const;
    void refreshOutput(const EmitOutputs& outputs) const;

    Engine::NodeRef root;
    /// The rectangle that changes height: the frame drawn under the content, or else the root.
    Engine::NodeRef frame;
    Engine::Ref<Engine::Image> icon;
    Engine::Vec2 size{0};
    Engine::Ref<Engine::Text> name, description;
    Engine::NodeRef separator, output, pfOutputIcon;
    Ox::UiPopup popup;
};

} // namespace GameMerge
