// What the merge mode hands back when it is left: nothing yet.
#pragma once

namespace GameMerge {

struct GameRet {
    static GameRet& ins();
    void reset() {}
};

} // namespace GameMerge
