/*
 * Starts the map scene in a fixed order: configuration, common setup, main interface, music, and
 * last the section.
 */
#include "Home/Init.h"

#include "Common/InitCommon.h"
#include "Common/audio/Sound.h"
#include "Common/services/Tracking.h"
#include "Home/result/GameRetHandle.h"
#include "Home/section/Section.h"
#include "Home/ui/UiMain.h"

namespace Home {

void EntryHome::start() { Init::exe(); }

void Init::exe() {
    Common::Tracking::ins().ev("Scene_Show", "Event", "Home_Init");
    isInit = true;
    ConfigLoader::exe();
    Common::InitCommon::exe();
    UiMain::create();
    Common::BgMusic::ins().home();
    // A section that is already set is kept, and the level's result is applied to it.
    if (!SectionInit::current) {
        SectionInit::currentProgress();
        GameRetHandle::current();
    } else {
        GameRetHandle::apply();
    }
}

} // namespace Home
