// The start and the release of the restaurant scene.
#pragma once

#include "Engine/Engine.h"

namespace GameSim {

using namespace Engine;

namespace Init {
/// Whether the restaurant has been entered in this process.
inline bool isInit = false;
void exe();
/// Opens for business; runs once the first tutorial is over.
void exe2();
void update();
} // namespace Init

namespace Uninit {
void exe();
}

class EntryGame2 : public Component {
public:
    void onAttach() override { runEveryFrame(); }
    void start() override { Init::exe(); }
    void onDestroy() override { Uninit::exe(); }
};

} // namespace GameSim
