// Developer trials beside the restaurant. The restaurant start calls `exe`, which has nothing to do; the rest are
// checks that a developer calls by hand: tile coordinates, a bubble, an award, a cat, an XML document.
#pragma once

#include "Engine/core/Math.h"

namespace GameSim::Test {

/// A record that nothing reads.
struct JsonClass {
    int a = 1;
};

/// The restaurant start's hook.
void exe();

/// Lays out the older grid's drawing and recolours the walkable map's blocked and free cells, when its drawing is on.
void exe1();
void exe2();
void exe3();
void exe4();
void exe5();
void test11();
/// Reads the shipped archive and works out where its unpack marker lives, and keeps neither.
void exe8();
/// Logs the tile under a world position of the old rectangular map.
void exe22(Engine::Vec3 position);
/// Logs the diamond tile under a position, for tiles of the given size.
void exe33(float tileWidth, float tileHeight, Engine::Vec3 position);
/// The reminder bubble over the boss, for three seconds.
void test9();
/// The award popup with one undo.
void test10();
/// A cat comes out of the pool at the origin and goes about its business.
void testCat();
/// Logs a small document written as the saves are.
void testXml();

} // namespace GameSim::Test
