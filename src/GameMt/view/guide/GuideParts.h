// What a tutorial step lays over the level: the dark cover with a hole for each cell it leaves open, the hand at a
// cell, the text box, the pointer at a prop button, and the tap anywhere that ends a step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameMt/rules/Coord.h"

namespace GameMt {

class GuideCellCover {
public:
    static constexpr const char* HoleName = "maskCell";

    /// `node` is the HUD root.
    void init(const Engine::NodeRef& node);
    /// One hole a cell; nothing for no cells.
    void exe(const std::vector<Coord>& coords);
    /// The holes go and the dark layer hides; the cover itself stays active.
    void clear();

    /// "Guide/Cell".
    Engine::NodeRef root;
    /// The dark layer.
    Engine::NodeRef bg;
    /// The template of one hole, kept hidden.
    Engine::NodeRef maskPrefab;
};

class GuideCellAnim {
public:
    /// `node` is the HUD root.
    void init(const Engine::NodeRef& node);
    /// Nothing for an empty name.
    void exe(const std::string& id, Coord coord);
    /// Shows the hand animation of that name alone; an unknown name shows none.
    void play(const std::string& id);
    void setPostion(Coord coord);
    void clear();

    /// "Guide/Anim": its children are the hand animations, by name.
    Engine::NodeRef root;
};

class GuideDescription {
public:
    /// `node` is the tutorial's root.
    void init(const Engine::NodeRef& node);
    /// At the cell, moved by `offset`; nothing for an empty text.
    void show(const std::string& str, Coord coord, Engine::Vec3 offset);
    void clear();

    Engine::NodeRef root;
    Engine::Ref<Engine::Text> txt;
};

class GuideProp {
public:
    static constexpr const char* IndicatorAnim = "PropIndicator";
    /// How far above the button the hand points from.
    static constexpr float IndicatorRise = 100.0f;

    /// `node` is the tutorial's root.
    void init(const Engine::NodeRef& node);
    /// Lifts the prop button above the highlight's mask, points the hand at it and shows the text; nothing for a
    /// negative index.
    void exe(int idx, const std::string& str);
    void clear();

    GuideCellAnim* anim = nullptr;
    GuideDescription* description = nullptr;
    /// Where the prop's text goes.
    Engine::NodeRef propDescrPos;
};

class GuideClickClear {
public:
    /// `node` is the tutorial's root.
    void init(const Engine::NodeRef& node);
    void onClick();

    /// "Click", a button over the whole screen.
    Engine::NodeRef root;
};

namespace GuideCell {
/// The world position of the view of the cell at `coord`; none off the board.
std::optional<Engine::Vec3> worldPos(Coord coord);
} // namespace GuideCell

} // namespace GameMt
