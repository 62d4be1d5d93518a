/*
 * Fills empty emitter cells during a fall step. The batch call walks the board's emitters and
 * passes each to the generator, which draws a kind by the emitter's mode, fetches an entity for it
 * and binds it to the cell. Draws alter state kept in the emitter, its bag counter or its history,
 * so a repeated call can give another kind. The result list and the scratch weight table are
 * reused between calls.
 */
#include "GameMt/rules/feed/Emit.h"

#include <algorithm>

#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/view/SettleViews.h"

namespace GameMt {

Emit& Emit::ins() {
    static Emit emit;
    return emit;
}

const std::vector<std::pair<Entity*, Emitter*>>& Emit::exe() {
    entities.clear();
    for (const std::unique_ptr<Emitter>& emitter : Map::ins().emitter)
        if (Entity* entity = gen(*emitter)) entities.emplace_back(entity, emitter.get());
    return entities;
}

Entity* Emit::gen(Emitter& emitter) {
    Cell* cell = MapHelper::getCell(emitter.coord);
    if (!cell || cell->entity) return nullptr;
    std::optional<std::string> kind;
    switch (emitter.mode) {
    case Emitter::Mode::M1: kind = gen1(emitter); break;
    case Emitter::Mode::M2: kind = gen2(emitter); break;
    case Emitter::Mode::M3_1: kind = gen3(emitter, 1); break;
    case Emitter::Mode::M3_2: kind = gen3(emitter, 2); break;
    case Emitter::Mode::M3_3: kind = gen3(emitter, 3); break;
    case Emitter::Mode::M3_4: kind = gen3(emitter, 4); break;
    }
    // An emitter with nothing to draw, or a kind the entity table lacks, spawns nothing; it tries again in every
    // step, which ends no loop because a step that spawns nothing changes nothing.
    Entity* entity = kind ? EntityCache::ins().get(*kind) : nullptr;
    if (!entity) return nullptr;
    EntityCellRelation::bind(*entity, *cell);
    // Set only once the piece is bound, so a failed draw leaves no mark on the board.
    entity->fall.fellStep = true;
    return entity;
}

std::optional<std::string> Emit::gen1(const Emitter& emitter) { return emitter.probability.extract(); }

std::optional<std::string> Emit::gen2(Emitter& emitter) {
    std::vector<std::string>& ids = emitter.rndOrder.ids;
    if (ids.empty()) return std::nullopt;
    // The counter is raised before use: with three ids, going from 2 to 3 gives index 0, which
    // reshuffles the bag and returns its new first id.
    const int index = ++emitter.rndOrder.counter % static_cast<int>(ids.size());
    if (index == 0) Shuffle::exe2(ids);
    return ids[index];
}

std::optional<std::string> Emit::gen3(Emitter& emitter, int n) {
    const std::vector<std::string>& history = emitter.history;
    std::optional<std::string> kind;
    // The length test comes first, as stepping back `n` entries in a shorter history would leave
    // the vector. With n = 2, a history of A, B, B is a run and B is barred; A, B is none.
    const bool run =
        static_cast<int>(history.size()) >= n &&
        std::all_of(history.end() - n, history.end(), [&](const auto& id) { return id == history.back(); });
    if (run) {
        // The table still holds the kinds of the previous run, perhaps another emitter's, so it is
        // emptied first.
        wpe.reset();
        for (const Ox::WeightRandom::Item& item : emitter.probability.items)
            if (item.id != history.back()) wpe.add(item.id, item.weight);
        kind = wpe.extract();
    } else {
        kind = emitter.probability.extract();
    }
    if (kind) emitter.history.push_back(*kind);
    return kind;
}

void Emit::presentation(Entity& entity, Emitter& emitter) {
    if (SettleViews::ins().emitOne) SettleViews::ins().emitOne(entity, emitter);
}

} // namespace GameMt
