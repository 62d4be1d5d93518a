// Builds entities from the entity table, and keeps idle ones by kind for reuse.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "GameMt/rules/board/Entity.h"
#include "Ox/table/Record.h"

namespace GameMt {

namespace EntityFactory {
/// Older kind ids that levels still use, and the rows they stand for.
const std::map<std::string, std::string>& idMapping();
/// The id that the entity table knows the kind by.
std::string mapped(const std::string& id);
/// A new entity owned by the level, or null when the table has no row for the (mapped) id. The row is trusted: a
/// value that does not parse throws `Ox::TableError`.
Entity* create(const std::string& id);
/// The template of the kind's view ("LoadPath"), as the goal icons show it; none for a (mapped) id that the table
/// lacks or a kind without a view.
Engine::NodeRef getPretentationPrefab(const std::string& id);
Engine::NodeRef getPretentationPrefab(const Ox::Record& row);
/// Looks for the kind's death effect among the level's effect templates; the view plays effects by path, so the
/// answer is not kept.
void configNode(const Entity& entity);
} // namespace EntityFactory

namespace EntityReset {
/// Full hit points, nothing carried or swapped, no locks, and the view as new.
void exe(Entity& entity);
/// Shown upright at full size and opacity, with no tween running on it.
void presentation(Entity& entity);
void killTweens(const Entity& entity);
} // namespace EntityReset

class EntityCache {
public:
    static EntityCache& ins();

    /// An idle entity of the pool named exactly `id`, reset, or else a new one; null for a kind the table lacks.
    Entity* get(const std::string& id);
    /// Back to the pool of its kind; the caller has unbound it. A second put is logged and changes nothing.
    void put(Entity& entity);
    /// The level's release.
    void clear() { data.clear(); }

    /// Idle entities by kind; the last is taken first.
    std::map<std::string, std::vector<Entity*>> data;
};

/// The source of batch ids.
class IdGen {
public:
    static IdGen& ins();
    /// The next id.
    int get() { return count++; }
    void reset() { count = 0; }

    int count = 0;
};

} // namespace GameMt
