// A pad laid by a jam jar's break: its view joins the board's first lower layer at the pad's cell and fades in.
#pragma once

namespace GameMt {

struct Entity;

namespace PadAppear {

inline constexpr float fadeSeconds = 0.5f;

void exe(Entity& pad);

} // namespace PadAppear

} // namespace GameMt
