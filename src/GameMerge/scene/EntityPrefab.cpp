/*
 * Indexes the view templates by node name, which must equal the item id, and looks them up for the
 * board and for panels. `get` hands out the template itself, not a copy.
 */
#include "GameMerge/scene/EntityPrefab.h"

#include "Engine/core/Log.h"
#include "Engine/scene/Templates.h"

namespace GameMerge {

void EntityPrefab::init() {
    // `getIcon` calls this each time, so a filled index returns at once. If the template object
    // was not found, the index is still empty and the next call tries again.
    if (!data.empty()) return;
    const Engine::NodeRef root = Engine::Templates::get(ResourcePath);
    if (!root) return;
    // Child 0 holds the shared overlays, not items.
    for (int group = 1; group < root->childCount(); ++group)
        for (const Engine::NodeRef& view : root->child(group)->children())
            if (!data.emplace(view->name, view).second)
                Engine::Log::error("the item view \"{}\" is listed twice", view->path());
    cd = root->find("Misc/Cd");
    completeFlag = root->find("Misc/FlagComplete");
    spiderWeb = root->find("Misc/SpiderWeb");
    emitEffect = root->find("Misc/EmitEffect");
}

Engine::NodeRef EntityPrefab::get(std::string_view id) {
    const auto found = data.find(std::string(id));
    if (found != data.end()) return found->second;
    Engine::Log::error("找不到实体表现预制：{}", id);
    return nullptr;
}

Engine::Ref<Engine::Image> EntityIcon::getIcon(std::string_view id) {
    EntityPrefab::init();
    const Engine::NodeRef view = EntityPrefab::get(id);
    // An id without a template gives no image, so callers must check the result.
    return view ? view->firstBelow<Engine::Image>() : nullptr;
}

} // namespace GameMerge
