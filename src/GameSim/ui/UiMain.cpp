#include "GameSim/ui/UiMain.h"

#include "Engine/scene/Scenes.h"

namespace GameSim {

UiMain& UiMain::ins() {
    static UiMain ui;
    return ui;
}

void UiMain::init() {
    root = Engine::Scenes::find("Canvas/Ui");
    bubble = root->find("Bubble");
    interactive = root->find("Interactive");
}

} // namespace GameSim
