// The merge board played by pointer events on the tests' small tables, starting from a board of the test's own.
#pragma once

#include "GameMerge/MergeTest.h"
#include "play/bots/MergeBot.h"

class MergeUiTest : public MergeTest {
protected:
    /// Names the tests' items too.
    void enter();
    /// Enters on an empty saved board, so that no tutorial runs; the test then puts its items.
    void enterEmpty();
    /// A finger's drag from one cell to another, and the board's settling.
    void dragCell(Engine::Vec2i from, Engine::Vec2i to);
    void tapCell(Engine::Vec2i cell);
    /// Two taps, the second of which works the item.
    void tapTwice(Engine::Vec2i cell);
    Engine::Vec2 center(Engine::Vec2i cell) const;

    Play::MergeBot bot;
};
