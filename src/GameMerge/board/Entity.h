// One item on the merge board, with what it merges into, what it emits and how it looks.
#pragma once

#include <tsl/ordered_map.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Common/account/Counts.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"

namespace GameMerge {

struct Cell;
class UiEntityCd;

/// What two equal items become.
struct ComMerge {
    /// Never empty.
    std::string id;
};

/// An item that produces others: charges, a weighted list of outputs, a lock after the last charge and a regeneration
/// of one charge per period.
struct ComEmit {
    /// Off while the lock cooldown runs.
    bool enabled = true;
    /// Output id and weight, in table order.
    tsl::ordered_map<std::string, int> ids;
    Common::CurrentMax count;
    /// A persistent emitter stays when its charges run out; another is removed after its last output.
    bool isPersistent = true;
    /// Seconds of the lock that starts when the charges run out.
    int cdDuration = 0;
    Engine::DateTime cdTime;
    /// Seconds per regenerated charge; `NoRegeneration` for none.
    int cdDuration2 = 0;
    /// Start of the running regeneration period.
    Engine::DateTime cdTime2;

    static constexpr int NoRegeneration = -1;
};

/// The item's view.
struct EntityPresentation {
    /// A child of the board's item layer, copied from the item's view template.
    Engine::NodeRef root;
    /// The icon image "Main"; scale animations act on it.
    Engine::NodeRef main;
    /// The web overlay: the item is webbed exactly while this is set.
    Engine::NodeRef spiderWeb;
    std::shared_ptr<UiEntityCd> cd;
    /// The emitter's glow, made on first need.
    Engine::NodeRef emitEffect;
};

/// Shared by the board, the selection, the hint, the detail panel and flights, so an item outlives its cell.
struct Entity {
    /// The table id; the part before its first "_" names its merge line.
    std::string id;
    /// None while the item is unbound (flying, shrinking away, or its board is gone).
    Cell* cell = nullptr;
    std::optional<ComMerge> merge;
    std::optional<ComEmit> emit;
    std::map<std::string, std::any> data;
    EntityPresentation presentation;

    bool isWebbed() const { return static_cast<bool>(presentation.spiderWeb); }
};

using EntityPtr = std::shared_ptr<Entity>;

} // namespace GameMerge
