#include "GameMt/view/ResMgr.h"

namespace GameMt::ResMgr {

void init() {}

} // namespace GameMt::ResMgr
