// Places the board midway between the two markers that the HUD's layout leaves around it on this screen.
#pragma once

namespace GameMt::GameLayout {

/// After the layout has placed "World/Border1" and "World/Border2".
void exe();

} // namespace GameMt::GameLayout
