// The first-run tutorial's script "config/game_merge/guide.txt": one step a line, a type and its cells.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Math.h"

namespace GameMerge {

class GuideData {
public:
    static constexpr const char* Path = "config/game_merge/guide.txt";

    struct Item {
        /// "Emitter", "Merge", "CompleteGoal", or another text, which shows no hand.
        std::string type;
        Engine::Vec2i coord1{0};
        Engine::Vec2i coord2{0};
    };

    /// Present exactly while a tutorial runs.
    static inline std::unique_ptr<GuideData> ins;

    /// Reads the script; a step without the cells that its type needs is a fault of the script.
    void load();
    /// Reads lines of the script's form.
    void parse(std::string_view text);
    /// "column`row".
    static Engine::Vec2i parseVec(std::string_view str);

    std::vector<Item> data;
};

} // namespace GameMerge
