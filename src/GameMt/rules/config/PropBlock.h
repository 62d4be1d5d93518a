// Prop buttons that a level blocks, each with the text that its blockade shows instead.
#pragma once

namespace GameMt::PropBlock {

/// At the level's start-up, once the prop bar stands: covers every button named in the level's parameters.
void exe();

} // namespace GameMt::PropBlock
