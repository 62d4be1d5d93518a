// Emitters put a new piece on their cell whenever it is empty during a fall step; they are the only source of new
// pieces.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Ox/util/WeightRandom.h"

namespace GameMt {

struct Emitter;
struct Entity;

class Emit {
public:
    static Emit& ins();

    /// Every emitter whose cell is empty gets a piece, in board order. The same list is cleared by every call.
    const std::vector<std::pair<Entity*, Emitter*>>& exe();
    /// A new piece on the emitter's cell; null when the cell is taken or there is nothing to draw.
    Entity* gen(Emitter& emitter);

    /// Weighted, from the game's shared source.
    static std::optional<std::string> gen1(const Emitter& emitter);
    /// From the emitter's shuffled bag, which is reshuffled from the rules' source at the start of each pass.
    static std::optional<std::string> gen2(Emitter& emitter);
    /// Weighted, but never the kind of the last `n` pieces when they were all alike.
    std::optional<std::string> gen3(Emitter& emitter, int n);
    /// The drop-in of one new piece on its own; the fall loop shows a step's new pieces together instead.
    static void presentation(Entity& entity, Emitter& emitter);

    /// The pieces spawned by the last call, with their emitters.
    std::vector<std::pair<Entity*, Emitter*>> entities;
    /// Scratch table of the kinds still allowed.
    Ox::WeightRandom wpe;
};

} // namespace GameMt
