/*
 * Reads a target scene and an optional tally path from markup, then turns clicks on its owner into
 * scene changes.
 */
#include "debug/lobby/SceneDoor.h"

#include "Common/scene/SceneChange.h"
#include "Engine/core/Markup.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Text.h"

namespace Bistro::Debug {

using namespace Engine;

void SceneDoor::load(const Element& element) {
    to = element.required("to");
    tally = element.string("tally");
}

void SceneDoor::onAttach() { runEveryFrame(); }

void SceneDoor::start() {
    owner().onClick([this] {
        // The press is counted and shown before the scene change is requested, so the tally
        // includes this press.
        ++presses;
        if (!tally.empty()) Scenes::find(tally)->get<Text>()->setText(presses);
        Common::SceneChange::exe(to);
    });
}

} // namespace Bistro::Debug
