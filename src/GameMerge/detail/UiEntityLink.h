// The merge-line popup: every level of an item's line, lowest first, and the emitters that produce them.
#pragma once

#include <string>

#include "Engine/Engine.h"
#include "Ox/ui/UiPopup.h"

namespace GameMerge {

class UiEntityLink : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "GameMerge/Ui/EntityLink";
    /// The background of the entry of the item asked about: 75, 195, 68.
    static constexpr Engine::Color Current{0.29411766f, 0.7647059f, 0.26666668f, 1};

    /// Shown under `parent`; destroyed when closed. The caller fills it with `refresh`.
    static Engine::Ref<UiEntityLink> create(const Engine::NodeRef& parent);
    void init(Engine::NodeRef node);
    void refresh(const std::string& idE);
    void refreshMergePath(const std::string& idE) const;
    void refreshForm(const std::string& idE);

    Engine::NodeRef root;
    Ox::UiPopup popup;
    Engine::Ref<Engine::Text> title;
    Engine::NodeRef mergePath, pfItem;
    Engine::NodeRef from, pfItem2;
};

} // namespace GameMerge
