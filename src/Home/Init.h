// The world map scene's start: the section of the player's progress on the first visit of the process, or the
// section and camera that the player left for a level, with its result applied.
#pragma once

#include "Engine/scene/Component.h"

namespace Home {

/// The scene's one entry component.
class EntryHome : public Engine::Copyable<EntryHome> {
public:
    void onAttach() override { runEveryFrame(); }
    void start() override;
};

namespace Init {
/// Set by the first start of the map and never cleared.
inline bool isInit = false;
void exe();
} // namespace Init

} // namespace Home
