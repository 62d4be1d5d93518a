/*
 * Holds the one player record, created at the first call of `ins`.
 */
#include "GameMerge/save/Player.h"

namespace GameMerge {

Player& Player::ins() {
    static Player player;
    return player;
}

} // namespace GameMerge
