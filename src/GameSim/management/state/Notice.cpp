#include "GameSim/management/state/Notice.h"

#include "Common/ui/Dialogs.h"
#include "Engine/scene/Scenes.h"

namespace GameSim::Notice {

void dialog(const std::string& text) { Common::UiDialog::createAndShow(Engine::Scenes::find(UiRootPath), text); }

} // namespace GameSim::Notice
