/*
 * Runs the four systems' `init` in turn; those of bombs and flyers set the hooks the elimination
 * round calls.
 */
#include "GameMt/rules/special/SpecialSystems.h"

#include "GameMt/rules/special/FlyerSys.h"
#include "GameMt/rules/special/SysBomb.h"
#include "GameMt/rules/special/SysRainbow.h"
#include "GameMt/rules/special/SysSwapSpecial.h"

namespace GameMt {

void SpecialSystems::init() {
    SysSwapSpecial::init();
    SysBomb::init();
    FlyerSys::init();
    SysRainbow::init();
}

} // namespace GameMt
