// The scene "Game"'s one component: a level is built when the scene starts and released when it ends.
#pragma once

#include "Engine/scene/Component.h"

namespace GameMt {

class EntryGame : public Engine::Copyable<EntryGame> {
public:
    void onAttach() override { runEveryFrame(); }
    void start() override;
    void onDestroy() override;
};

} // namespace GameMt
