/*
 * Remembers templates by path, so that each path is looked up once until the cache is cleared. The
 * preload fills this cache with the common pieces, their break effects, the special pieces and
 * their effects, by asking for each path and ignoring the result.
 */
#include "GameMt/view/ResourcesCache.h"

#include <array>

#include "Engine/audio/Audio.h"
#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "GameMt/view/ResMgr.h"

namespace GameMt {

Engine::NodeRef ResourcesCache::get(const std::string& path) {
    const auto known = data.find(path);
    if (known != data.end()) return known->second;
    // A null result is stored as well, so a path without a template is not looked up again until
    // `clear`.
    return data.emplace(path, ResMgr::getGo(path)).first->second;
}

void ResourcesCache::clear() {
    // The map lets go of its templates before unused clips are released, so that it no longer
    // keeps anything in use at that moment.
    data.clear();
    Engine::AudioClip::releaseUnused();
}

namespace {

// Turns "Entity/Base/Base_1" into "Game/Entity/Base/Base_1", the full path under which the cache
// stores it. Whoever wants the preloaded entry must ask with the same full path.
std::string inGame(const char* path) { return std::string("Game/") + path; }

} // namespace

void Preload::exe() {
    // Started before the lists are built, so the logged time covers making the path strings as
    // well as loading.
    const Engine::Stopwatch stopwatch;
    // The array's length is deduced from its entries, so a path can be added without changing a
    // count. The four lists hold 5, 5, 7 and 19 paths, 36 in all.
    const std::array pieces{inGame("Entity/Base/Base_1"), inGame("Entity/Base/Base_2"), inGame("Entity/Base/Base_3"),
                            inGame("Entity/Base/Base_4"), inGame("Entity/Base/Base_5")};
    const std::array breaks{inGame("Effect/Base/Base_1_Die"), inGame("Effect/Base/Base_2_Die"),
                            inGame("Effect/Base/Base_3_Die"), inGame("Effect/Base/Base_4_Die"),
                            inGame("Effect/Base/Base_5_Die")};
    const std::array specials{inGame("Entity/Combine/BombArea"), inGame("Entity/Combine/BombCross"),
                              inGame("Entity/Combine/BombFull"), inGame("Entity/Combine/BombH"),
                              inGame("Entity/Combine/BombV"),    inGame("Entity/Combine/Gun"),
                              inGame("Entity/Combine/Rainbow")};
    const std::array specialEffects{inGame("Effect/Combine/Blast"),
                                    inGame("Effect/Combine/Blast2"),
                                    inGame("Effect/Combine/BombAppear"),
                                    inGame("Effect/Combine/BombDie"),
                                    inGame("Effect/Combine/Bullet"),
                                    inGame("Effect/Combine/CombineAppear001"),
                                    inGame("Effect/Combine/CombineAppear002"),
                                    inGame("Effect/Combine/CombineAppear003"),
                                    inGame("Effect/Combine/CombineAppear004"),
                                    inGame("Effect/Combine/CombineAppear005"),
                                    inGame("Effect/Combine/CombineAppear006"),
                                    inGame("Effect/Combine/CombineAppear007"),
                                    inGame("Effect/Combine/GunAttack"),
                                    inGame("Effect/Combine/GunDie"),
                                    inGame("Effect/Combine/Rainbow_1"),
                                    inGame("Effect/Combine/Rainbow_2"),
                                    inGame("Effect/Combine/Rainbow_3"),
                                    inGame("Effect/Combine/Rainbow_Disappear"),
                                    inGame("Effect/Combine/RainbowFull")};
    load(pieces);
    load(breaks);
    load(specials);
    load(specialEffects);
    Engine::Log::info("预加载耗时：{} ms", static_cast<long long>(stopwatch.milliseconds()));
}

// The span lets one function take arrays of different lengths. Repeating a path costs only a map
// lookup, and one without a template does not stop the rest.
void Preload::load(std::span<const std::string> ids) {
    for (const std::string& id : ids) ResourcesCache::ins().get(id);
}

} // namespace GameMt
