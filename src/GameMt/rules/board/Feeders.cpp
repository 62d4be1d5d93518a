/*
 * Builds an emitter with its clipping window and fills it from a level's property list. config
 * reads each property as either the mode or a weighted kind, gathers the kinds of positive weight,
 * and shuffles that list once all are in.
 */
#include "GameMt/rules/board/Feeders.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/core/Strings.h"
#include "Engine/scene/Node.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/Map.h"

namespace GameMt {

std::unique_ptr<Emitter> EmitterFactory::create() {
    auto emitter = std::make_unique<Emitter>();
    presentation(*emitter);
    return emitter;
}

void EmitterFactory::presentation(Emitter& emitter) {
    const Engine::NodeRef mask = Engine::Node::create("EmitMask");
    mask->setSize({float(MapInfo::tileWidth), float(MapInfo::tileHeight)});
    mask->clip = true;
    emitter.presentation.mask = mask;
}

void EmitterFactory::config(Emitter& emitter, const tsl::ordered_map<std::string, std::string>& properties) {
    for (const auto& [key, value] : properties) {
        if (key == "Mode") {
            const auto mode = std::ranges::find(Emitter::ModeNames, value);
            if (mode == Emitter::ModeNames.end()) throw std::runtime_error("\"" + value + "\" is no emitter mode");
            // The position in ModeNames becomes the enum value, so both must keep the same order:
            // "M3_1" at index 2 gives Mode::M3_1.
            emitter.mode = static_cast<Emitter::Mode>(mode - Emitter::ModeNames.begin());
            continue;
        }
        const std::optional<int> weight = Engine::tryParseInt(value);
        if (!weight) throw std::runtime_error(fmt::format("the weight \"{}\" of {} is no whole number", value, key));
        emitter.probability.add(key, *weight);
        // A kind of weight 0 is still added to probability but stays out of the shuffled order.
        if (*weight > 0) emitter.rndOrder.ids.push_back(key);
    }
    Shuffle::exe2(emitter.rndOrder.ids);
}

} // namespace GameMt
