// The hint search after a move, off the main thread: it works on a copy of the board, so that nothing that the main
// thread does meanwhile races with it, and hands its result back through the main-thread queue.
#pragma once

#include <functional>

namespace GameMt {

namespace HintSearch {
/// Main thread. Copies the board and searches the copy on a worker; then, on the main thread, `HintCalc::ins().result`
/// names the live cells and pieces and `onDone` runs, unless `drop` came first. The caller keeps the main-thread
/// queue's pump active.
void start(std::function<void()> onDone);
/// The level has ended, or its board is no longer the one searched: a search under way hands back nothing.
void drop();
/// A search has started and has neither handed back nor been dropped.
bool running();
} // namespace HintSearch

} // namespace GameMt
