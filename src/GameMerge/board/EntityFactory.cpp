/*
 * An item is built in two steps: its merge and emit data come from its table row, then its view is
 * made. The order matters, because the view step looks at `emit` to decide whether to update the
 * emitter's state. An id without a row is logged and still yields an item with a view, but without
 * merge or emit data.
 */
#include "GameMerge/board/EntityFactory.h"

#include "Common/ui/ImageSet.h"
#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Engine/ui/Image.h"
#include "GameMerge/emit/EmitStateAnim.h"
#include "GameMerge/scene/EntityPrefab.h"

namespace GameMerge::EntityFactory {

namespace {

const Ox::Record* rowOf(std::string_view id) {
    const Ox::Record* row = CfgEntity::find(id);
    if (!row) Engine::Log::error("找不到实体配置：{}", id);
    return row;
}

} // namespace

EntityPtr create(std::string_view id) {
    auto e = std::make_shared<Entity>();
    e->id = id;
    cfgTable(*e);
    presentation(*e);
    return e;
}

void cfgTable(Entity& e) {
    const Ox::Record* row = rowOf(e.id);
    if (!row) return;
    if (row->filled("idMerged")) e.merge = ComMerge{row->text("idMerged")};
    if (!row->filled("Emit")) return;
    ComEmit& emit = e.emit.emplace();
    emit.ids = row->parse("Emit", CfgEntity::parseEmit);
    emit.count.setCurrentAndMax(row->integer("EmitCount"));
    emit.cdDuration = Engine::tryParseInt(row->text("EmitCdDuration", "")).value_or(0);
    emit.cdDuration2 = Engine::tryParseInt(row->text("EmitCdDuration2", "")).value_or(0);
    // Only a value that parses as false counts; an empty or unreadable one leaves the emitter
    // persistent. An emitter that does not persist gets no regeneration, whatever its row says.
    if (Engine::tryParseBool(row->text("EmitIsPersistent", "")) == false) {
        emit.isPersistent = false;
        emit.cdDuration2 = ComEmit::NoRegeneration;
    }
}

void presentation(Entity& e) {
    EntityPresentation& view = e.presentation;
    if (const Engine::NodeRef prefab = EntityPrefab::get(e.id))
        view.root = prefab->copy();
    else
        view.root = Engine::Node::create(e.id);
    view.main = view.root->tryFind("Main");
    // A view without "Main" uses its root as the icon node.
    if (!view.main) view.main = view.root;
    if (const auto icon = view.main->tryGet<Engine::Image>()) {
        view.main->setSize({IconSize, IconSize});
        Common::ImageOriginalProportion::exe(icon);
    }
    if (e.emit) EmitStateAnim::update(e);
}

std::optional<EmitOutputs> getEmited(std::string_view idE) {
    const Ox::Record* row = rowOf(idE);
    if (!row || !row->filled("Emit")) return std::nullopt;
    return row->parse("Emit", CfgEntity::parseEmit);
}

} // namespace GameMerge::EntityFactory
