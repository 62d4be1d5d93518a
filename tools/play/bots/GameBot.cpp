#include "play/bots/GameBot.h"

#include <algorithm>

#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/touch/UiTouch.h"
#include "play/bots/Plan.h"
#include "play/bots/Seen.h"

namespace Play {

namespace {

// What a swipe is worth: the pieces it clears, more for the special piece that it forms, and more again for goals.
constexpr int PointsPerCleared = 1;
constexpr int PointsForLine = 10;
constexpr int PointsForSquare = 25;
constexpr int PointsForLineOfFour = 30;
constexpr int PointsForCorner = 40;
constexpr int PointsForLineOfFive = 60;
constexpr int PointsForGoalCleared = 4;
constexpr int PointsNearGoal = 10;
constexpr int PointsUnderCollectable = 15;
constexpr int PointsSpecialWithPlain = 35;
constexpr int PointsRainbowWithPlain = 45;
constexpr int PointsTwoSpecials = 80;

/// The kinds that are gathered once they fall to the floor.
constexpr std::string_view CollectableFamily = "Fallen";

constexpr double SecondsAfterSwipe = 0.3;
constexpr double SecondsAfterEndStep = 0.5;
/// What a level shows at its end, in the order a player goes through it.
constexpr std::string_view LevelEndSteps[] = {"Settle/Skip", "CongratsPass/Click", "AddSteps/btnClose",
                                              "Lose/BtnList/btnExit"};
/// Below the board, where a tap reaches no piece.
constexpr Vec2 OffTheBoard{-236, -583};
constexpr double SecondsWhileBusy = 0.1;
constexpr double SecondsWithNothingToDo = 0.5;

constexpr Vec2i Sides[] = {{1, 0}, {0, 1}};
constexpr Vec2i Around[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool isSpecial(GameMt::SkillType skill) {
    using enum GameMt::SkillType;
    return skill == BombH || skill == BombV || skill == BombCross || skill == BombArea || skill == BombFull ||
           skill == Flyer || skill == Rainbow;
}

/// A board with one swipe made.
class Swiped {
public:
    Swiped(const SeenBoard& board, const Swipe& swipe) : board(board), swipe(swipe) {}

    /// The piece that stands in `cell` once the swipe is made.
    const SeenBoard::Piece* at(Vec2i cell) const {
        return board.at(cell == swipe.from ? swipe.to : cell == swipe.to ? swipe.from : cell);
    }

    const std::string& colour(Vec2i cell) const {
        static const std::string none;
        const SeenBoard::Piece* piece = at(cell);
        return piece ? piece->colour : none;
    }

    /// The cells of one colour in a line through `cell` along `step`.
    std::vector<Vec2i> run(Vec2i cell, Vec2i step) const {
        const std::string& wanted = colour(cell);
        std::vector<Vec2i> cells{cell};
        if (wanted.empty()) return cells;
        for (Vec2i next = cell + step; colour(next) == wanted; next += step) cells.push_back(next);
        for (Vec2i next = cell - step; colour(next) == wanted; next -= step) cells.push_back(next);
        return cells;
    }

    bool inSquare(Vec2i cell) const {
        const std::string& wanted = colour(cell);
        if (wanted.empty()) return false;
        for (const Vec2i corner : {Vec2i{0, 0}, Vec2i{-1, 0}, Vec2i{0, -1}, Vec2i{-1, -1}}) {
            const Vec2i low = cell + corner;
            if (colour(low) == wanted && colour(low + Vec2i{1, 0}) == wanted && colour(low + Vec2i{0, 1}) == wanted &&
                colour(low + Vec2i{1, 1}) == wanted)
                return true;
        }
        return false;
    }

private:
    const SeenBoard& board;
    const Swipe& swipe;
};

/// What the match through `cell` is worth once the swipe is made; 0 when there is none.
int weighMatch(const SeenBoard& board, const Swiped& swiped, Vec2i cell) {
    const std::vector<Vec2i> row = swiped.run(cell, {1, 0}), column = swiped.run(cell, {0, 1});
    const size_t longest = std::max(row.size(), column.size());
    int points = 0;
    if (longest >= 5)
        points = PointsForLineOfFive;
    else if (row.size() >= 3 && column.size() >= 3)
        points = PointsForCorner;
    else if (longest == 4)
        points = PointsForLineOfFour;
    else if (swiped.inSquare(cell))
        points = PointsForSquare;
    else if (longest == 3)
        points = PointsForLine;
    else
        return 0;
    for (const std::vector<Vec2i>* line : {&row, &column}) {
        if (line->size() < 3) continue;
        for (const Vec2i cleared : *line) {
            const SeenBoard::Piece& piece = *swiped.at(cleared);
            points += PointsPerCleared;
            if (board.isGoal(piece.kind)) points += PointsForGoalCleared;
            // The splash lands where the piece was matched, so a goal beside that cell counts, not the piece's own.
            if (board.at(cleared)->nearGoal) points += PointsNearGoal;
            if (board.underCollectable(cleared)) points += PointsUnderCollectable;
        }
    }
    return points;
}

int weigh(const SeenBoard& board, const Swipe& swipe) {
    const SeenBoard::Piece &a = *board.at(swipe.from), &b = *board.at(swipe.to);
    if (a.special && b.special) return PointsTwoSpecials;
    if (a.special || b.special) {
        const SeenBoard::Piece& special = a.special ? a : b;
        const SeenBoard::Piece& other = a.special ? b : a;
        if (other.colour.empty()) return 0;
        return special.kind == "Rainbow" ? PointsRainbowWithPlain : PointsSpecialWithPlain;
    }
    const Swiped swiped(board, swipe);
    return weighMatch(board, swiped, swipe.from) + weighMatch(board, swiped, swipe.to);
}

/// "Pad_002" counts for the goal "Pad_001", and a coalition's parts for the coalition; plain pieces count by colour.
bool countsFor(const std::string& kind, const std::string& goal) {
    if (kind.empty()) return false;
    if (kind.starts_with("Base_")) return kind == goal;
    const std::string family = goal.substr(0, goal.rfind('_'));
    return kind.starts_with(family);
}

} // namespace

bool boardTakesInput() {
    const Engine::NodeRef& touch = GameMt::UiTouch::ins().root;
    return touch && touch->isShown();
}

const SeenBoard::Piece* SeenBoard::at(Vec2i cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height) return nullptr;
    return &cells[cell.y * width + cell.x];
}

bool SeenBoard::underCollectable(Vec2i cell) const {
    for (Vec2i above = cell + Vec2i{0, 1}; const Piece* piece = at(above); above.y++)
        if (piece->kind.starts_with(CollectableFamily) && isGoal(piece->kind)) return true;
    return false;
}

bool SeenBoard::isGoal(const std::string& kind) const {
    return std::ranges::any_of(goals, [&](const std::string& goal) { return countsFor(kind, goal); });
}

SeenBoard seeBoard() {
    SeenBoard board;
    const GameMt::Map& map = GameMt::Map::ins();
    if (map.data.empty()) return board;
    board.height = static_cast<int>(map.data.size());
    board.width = static_cast<int>(map.data.front().size());
    board.cells.resize(static_cast<size_t>(board.width) * static_cast<size_t>(board.height));
    for (const auto& [goal, left] : GameMt::PlayerMgr::ins().local.passTarget.collection)
        if (left > 0) board.goals.push_back(goal);

    std::vector<bool> goalHere(board.cells.size());
    GameMt::MapTraversal::allCells([&](GameMt::Cell& cell) {
        SeenBoard::Piece& piece = board.cells[cell.coord.y * board.width + cell.coord.x];
        bool goal = false;
        for (const auto* layer : {&cell.entityLayers, &cell.entityLayersNegative})
            for (const GameMt::Entity* entity : *layer) goal = goal || board.isGoal(entity->kindId);
        if (const GameMt::Entity* entity = cell.entity) {
            piece.kind = entity->kindId;
            goal = goal || board.isGoal(piece.kind);
            piece.special = isSpecial(entity->skill.type);
            piece.movable = entity->swap.type != GameMt::ComSwap::Type::Forbidden && entity->swap.lockCount == 0;
            if (entity->skill.type == GameMt::SkillType::Base && entity->match.lockCount == 0 && entity->match.idMain)
                piece.colour = *entity->match.idMain;
        }
        goalHere[cell.coord.y * board.width + cell.coord.x] = goal;
    });
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            for (const Vec2i side : Around) {
                const Vec2i next{x + side.x, y + side.y};
                if (board.at(next) && goalHere[next.y * board.width + next.x])
                    board.cells[y * board.width + x].nearGoal = true;
            }
    for (size_t i = 0; i < board.cells.size(); ++i)
        if (goalHere[i]) board.cells[i].nearGoal = true;
    return board;
}

std::vector<Swipe> weighSwipes(const SeenBoard& board) {
    std::vector<Swipe> swipes;
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            for (const Vec2i side : Sides) {
                Swipe swipe{{x, y}, {x + side.x, y + side.y}};
                const SeenBoard::Piece *a = board.at(swipe.from), *b = board.at(swipe.to);
                if (!a || !b || !a->movable || !b->movable) continue;
                swipe.score = weigh(board, swipe);
                if (swipe.score > 0) swipes.push_back(swipe);
            }
    return swipes;
}

bool GameBot::finishLevel(Driver& game) {
    // Come from the restaurant, the player watches the level's end to its reward and goes back; a level lost is left
    // without buying moves. A level opened on its own is left at its end for whoever opened it.
    if (!Plan::onTrip()) return false;
    for (const std::string_view step : LevelEndSteps)
        if (tapIfShown(game, step, SecondsAfterEndStep)) return true;
    // The in-level tutorial's words go on a tap anywhere.
    if (game.tryFind("Guide/Click")) {
        game.tap(OffTheBoard);
        game.wait(SecondsAfterEndStep);
        return true;
    }
    return false;
}

void GameBot::act(Driver& game) {
    if (finishLevel(game)) return;
    if (!boardTakesInput()) return game.wait(SecondsWhileBusy);
    const SeenBoard board = seeBoard();
    // Every goal is met, or no move is left: the level is over, whatever the board still takes.
    if (board.goals.empty() || GameMt::PlayerMgr::ins().local.step.current <= 0)
        return game.wait(SecondsWithNothingToDo);
    std::vector<std::string> seen;
    seen.reserve(board.cells.size());
    for (const SeenBoard::Piece& piece : board.cells) seen.push_back(piece.kind);
    if (seen != lastSeen) refused.clear();

    std::vector<Swipe> swipes = weighSwipes(board);
    std::erase_if(swipes, [&](const Swipe& swipe) {
        return std::ranges::find(refused, std::pair{swipe.from, swipe.to}) != refused.end();
    });
    if (swipes.empty()) return tapSpecial(game, board, std::move(seen));
    if (aim == Aim::Goals) {
        const int best = std::ranges::max_element(swipes, {}, &Swipe::score)->score;
        std::erase_if(swipes, [&](const Swipe& swipe) { return swipe.score < best; });
    }
    const Swipe& chosen = game.random().pick(swipes);

    // A swipe that leaves the board as it was is not tried again on that board.
    refused.emplace_back(chosen.from, chosen.to);
    lastSeen = std::move(seen);
    game.drag(*cellCenter(chosen.from), *cellCenter(chosen.to));
    game.wait(SecondsAfterSwipe);
}

// A board where no swap does anything may still hold a special, which fires at a tap, as the hint shows a player.
void GameBot::tapSpecial(Driver& game, const SeenBoard& board, std::vector<std::string> seen) {
    std::vector<Vec2i> specials;
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            if (board.at({x, y})->special &&
                std::ranges::find(refused, std::pair{Vec2i{x, y}, Vec2i{x, y}}) == refused.end())
                specials.emplace_back(x, y);
    if (specials.empty()) return game.wait(SecondsWithNothingToDo);
    const Vec2i chosen = game.random().pick(specials);
    // A covered special refuses the tap: it is not tried again on that board.
    refused.emplace_back(chosen, chosen);
    lastSeen = std::move(seen);
    game.tap(*cellCenter(chosen));
    game.wait(SecondsAfterSwipe);
}

std::optional<Vec2> GameBot::cellCenter(Vec2i cell) const {
    const GameMt::Cell* found = GameMt::MapHelper::getCell(cell.x, cell.y);
    const NodeRef& layer = GameMt::MapNode::ins().entityLayer0;
    if (!found || !layer) return std::nullopt;
    return Vec2(layer->toWorld(found->presentation.localPos));
}

} // namespace Play
