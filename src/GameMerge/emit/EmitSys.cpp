#include "GameMerge/emit/EmitSys.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Log.h"
#include "GameMerge/board/MapQuery.h"

namespace GameMerge::EmitSys {

void update() {
    MapTraversal::allEntities([](const EntityPtr& e) {
        if (e->emit && e->emit->count.current < e->emit->count.max) recover(*e);
    });
}

void recover(Entity& e) {
    ComEmit& emit = *e.emit;
    // No period, or none given: nothing comes back.
    if (emit.cdDuration2 <= 0) return;
    const Engine::DateTime now = Engine::DateTime::now();
    if (emit.cdTime2 > now) {
        // A clock set back counts as no time passed: the period starts again from now.
        emit.cdTime2 = now;
        return;
    }
    const auto elapsed = static_cast<float>(now - emit.cdTime2);
    const auto period = static_cast<float>(emit.cdDuration2);
    // More periods than a full set of charges give nothing more; the bound also keeps a start left unset in year 1
    // from overflowing the count.
    const auto n = static_cast<int>(std::min(elapsed / period, static_cast<float>(emit.count.max)));
    if (n == 0) return;
    emit.count.current = std::clamp(emit.count.current + n, 0, emit.count.max);
    const auto carried = static_cast<int>(std::fmod(elapsed, period));
    emit.cdTime2 = now.plusSeconds(-carried);
    Engine::Log::info("{}恢复{}个。当前个数：{}", e.id, n, emit.count.current);
}

} // namespace GameMerge::EmitSys
