// What travels into a level from the calling scene, and the result that travels back.
#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <optional>
#include <string>

namespace GameMt {

enum class PropType;

struct Param {
    static Param& ins();
    /// The level's number, "001" giving 1; none for an id that is not a number, as a test level's is.
    std::optional<int> levelNumber() const;

    /// Three digits, such as "001"; empty until a caller sets it.
    std::string id;
    /// The boosters that the player takes in, by kind.
    tsl::ordered_map<std::string, int> entitiesCarried;
    /// Whether a win pays coins.
    bool isAward = true;
    /// The scene that the level returns to.
    std::string sceneId = "Home";
    /// A dialogue group to play before the level starts.
    std::string dialogueId_enter;
    std::string stageBg = "Stage/bg/defualt";
    /// Prop buttons to block, each with the text that it shows instead.
    std::map<PropType, std::string> propBlock;
};

enum class GameRetType { None, Win, Lose, Exit };

struct GameRet {
    static GameRet& ins();
    void reset() { ret = GameRetType::None; }

    GameRetType ret = GameRetType::None;
    /// Of the last win.
    int star = 0;
};

} // namespace GameMt
