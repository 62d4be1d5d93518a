#include "play/bots/MergeBot.h"

#include <algorithm>
#include <map>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameMerge/board/Map.h"
#include "GameMerge/board/MapInfo.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/scene/EntityPrefab.h"
#include "GameMerge/scene/WorldNode.h"
#include "play/bots/Journal.h"
#include "play/bots/Plan.h"
#include "play/bots/Seen.h"

namespace Play {
namespace {

constexpr double SecondsAfterDrag = 0.5;
constexpr double SecondsAfterTap = 0.3;
/// A goal's items fly for most of a second before the next goal comes in.
constexpr double SecondsAfterGoal = 1.5;
constexpr double SecondsWithNothingToDo = 1;
/// How far from its cell's centre an item may stand and still be seen as resting there.
constexpr float RestingSlack = 2;
/// A visit to the board long enough to spend a good part of a day's stamina, in seconds of play.
constexpr double LongestVisit = 300;
/// A player who has met no goal for this long goes back to the restaurant, where the recipes are spent.
constexpr double GoallessVisit = 60;
constexpr int BoardCells = GameMerge::MapInfo::mapWidth * GameMerge::MapInfo::mapHeight;
/// A goal asks for one or two of a kind: more of it than this is kept only while the board has room.
constexpr int KeptForGoals = 3;
/// With fewer free cells than this, an emitter has nowhere to put what it makes, and something is sold.
constexpr int RoomToWork = 2;
constexpr int RoomForTops = 10;

/// Beyond a few of each kind, what a goal asks for is no longer held back: the board would fill with it.
void releaseSurplus(std::vector<SeenItem>& items) {
    std::map<std::string, int> kept;
    for (SeenItem& item : items)
        if (item.wanted && !item.webbed && ++kept[item.look] > KeptForGoals) item.wanted = false;
}

/// The board cell under a point of canvas world space, or none.
std::optional<Vec2i> cellAt(Vec2 world) {
    const NodeRef& layer = GameMerge::WorldNode::ins().entity;
    if (!layer) return std::nullopt;
    const GameMerge::Cell* cell = GameMerge::MapFind::findCellNearest(layer->toLocal(world));
    if (!cell) return std::nullopt;
    return cell->coord;
}

bool shownChild(const NodeRef& view, const NodeRef& pattern) {
    if (!pattern) return false;
    const NodeRef found = view->tryFind(pattern->name);
    return found && found->isShown();
}

} // namespace

std::vector<SeenItem> seeMergeBoard() {
    std::vector<SeenItem> items;
    const NodeRef& layer = GameMerge::WorldNode::ins().entity;
    if (!layer || !layer->isShown()) return items;
    for (const NodeRef& view : layer->children()) {
        if (!view->isShown()) continue;
        const NodeRef main = view->tryFind("Main");
        const Ref<Image> picture = main ? main->tryGet<Image>() : nullptr;
        const std::optional<Vec2i> cell = cellAt(Vec2(view->worldPosition()));
        if (!picture || !picture->sprite || !cell) continue;
        // One still on its way is not yet where it will stay.
        const Vec2 rest = GameMerge::Map::getCell(*cell)->presentation.localPos;
        if (glm::distance(Vec2(view->position()), rest) > RestingSlack) continue;
        SeenItem& item = items.emplace_back();
        item.cell = *cell;
        item.look = std::to_string(reinterpret_cast<uintptr_t>(picture->sprite));
        item.webbed = shownChild(view, GameMerge::EntityPrefab::spiderWeb);
        item.readyEmitter = shownChild(view, GameMerge::EntityPrefab::emitEffect);
        const NodeRef tick = view->tryFind("CompleteFlag");
        item.wanted = tick && tick->isShown();
    }
    return items;
}

std::optional<Vec2> MergeBot::cellCenter(Vec2i cell) const {
    const GameMerge::Cell* found = GameMerge::Map::getCell(cell);
    const NodeRef& layer = GameMerge::WorldNode::ins().entity;
    if (!found || !layer) return std::nullopt;
    return Vec2(layer->toWorld(Vec3(found->presentation.localPos, 0)));
}

void MergeBot::tapTwice(Driver& game, Vec2i cell) {
    const Vec2 spot = *cellCenter(cell);
    game.tap(spot);
    game.wait(SecondsAfterTap);
    game.tap(spot);
    game.wait(SecondsAfterTap);
}

bool MergeBot::followTutorial(Driver& game) {
    if (const NodeRef hand = game.tryFind("Canvas/Ui/RightToLeft")) {
        const std::optional<Vec2i> from = cellAt(Vec2(hand->worldPosition()));
        if (!from) return false;
        // The hand shows one item dragged onto its twin: the nearest item with the same picture.
        const std::vector<SeenItem> items = seeMergeBoard();
        const auto held = std::find_if(items.begin(), items.end(), [&](const SeenItem& i) { return i.cell == *from; });
        if (held == items.end()) return false;
        const SeenItem* twin = nullptr;
        int best = BoardCells;
        for (const SeenItem& other : items) {
            const int distance = std::abs(other.cell.x - from->x) + std::abs(other.cell.y - from->y);
            if (other.cell != *from && other.look == held->look && distance < best) {
                best = distance;
                twin = &other;
            }
        }
        if (!twin) return false;
        game.drag(*cellCenter(*from), *cellCenter(twin->cell));
        game.wait(SecondsAfterDrag);
        return true;
    }
    if (const NodeRef hand = game.tryFind("Canvas/Ui/Click")) {
        if (const std::optional<Vec2i> cell = cellAt(Vec2(hand->worldPosition()))) {
            tapTwice(game, *cell);
            return true;
        }
    }
    return false;
}

bool MergeBot::completeGoal(Driver& game) {
    for (const NodeRef& button : game.findAll("Goal/sv/Viewport/Content/GoalItem/btnComplete"))
        if (game.canTap(button)) {
            game.tap(button);
            game.wait(SecondsAfterGoal);
            Journal::goalCompleted();
            lastGoal = Time::elapsed();
            return true;
        }
    return false;
}

bool MergeBot::mergePair(Driver& game, const std::vector<SeenItem>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        const SeenItem& a = items[i];
        // What a goal asks for stays as it is; a webbed item cannot be picked up.
        if (a.webbed || a.wanted || topLevels.contains(a.look)) continue;
        for (size_t j = 0; j < items.size(); ++j) {
            const SeenItem& b = items[j];
            if (i == j || b.look != a.look || (b.wanted && !b.webbed)) continue;
            game.drag(*cellCenter(a.cell), *cellCenter(b.cell));
            game.wait(SecondsAfterDrag);
            const std::vector<SeenItem> after = seeMergeBoard();
            const bool stayed = std::any_of(after.begin(), after.end(),
                                            [&](const SeenItem& s) { return s.cell == a.cell && s.look == a.look; });
            if (stayed) topLevels.insert(a.look);
            return true;
        }
    }
    return false;
}

bool MergeBot::emit(Driver& game, const std::vector<SeenItem>& items) {
    if (static_cast<int>(items.size()) >= BoardCells) return false;
    // Out of stamina, a tap would only bring up the offer of more for a video.
    const NodeRef stamina = game.tryFind("Top/Muscle/Text");
    if (stamina && stamina->get<Text>()->text() == "0") {
        outOfStamina = true;
        return false;
    }
    std::vector<Vec2i> ready;
    for (const SeenItem& item : items)
        if (item.readyEmitter && !item.webbed) ready.push_back(item.cell);
    if (ready.empty()) return false;
    tapTwice(game, game.random().pick(ready));
    return true;
}

bool MergeBot::sellOne(Driver& game, const std::vector<SeenItem>& items, bool topsOnly) {
    for (const SeenItem& item : items) {
        if (item.webbed || item.wanted || item.readyEmitter || (topsOnly && !topLevels.contains(item.look))) continue;
        game.tap(*cellCenter(item.cell));
        game.wait(SecondsAfterTap);
        const NodeRef sell = game.tryFind("EntityDetail/BtnList/btnSell");
        if (!sell || !game.canTap(sell)) continue;
        game.tap(sell);
        game.wait(SecondsAfterTap);
        if (const NodeRef ok = game.tryFind("Dialog/btnOK")) game.tap(ok);
        game.wait(SecondsAfterDrag);
        return true;
    }
    return false;
}

bool MergeBot::leave(Driver& game, bool nothingToDo) {
    // A player who came for recipes goes back to the restaurant; one who opened the board on purpose stays.
    if (!Plan::onTrip()) return false;
    const double now = Time::elapsed();
    if (!nothingToDo && now - arrived < LongestVisit && now - lastGoal < GoallessVisit) return false;
    return tapIfShown(game, "Bottom/btnExit", SecondsAfterTap);
}

void MergeBot::act(Driver& game) {
    // A popup in the way is closed: the stamina offer, whose video the player goes without, a shortfall, an item's
    // line.
    for (const NodeRef& close : game.findAll("btnClose"))
        if (close->path().starts_with("Canvas/Ui") && game.canTap(close)) {
            game.tap(close);
            game.wait(SecondsAfterTap);
            return;
        }
    if (followTutorial(game) || completeGoal(game)) return;
    std::vector<SeenItem> items = seeMergeBoard();
    releaseSurplus(items);
    if (mergePair(game, items) || leave(game, false)) return;
    // What is at the top of its line only takes room, unless a goal asks for it: it goes while the board fills.
    const int free = BoardCells - static_cast<int>(items.size());
    if (free < RoomForTops && sellOne(game, items, true)) return;
    if (free < RoomToWork && sellOne(game, items, false)) return;
    if (emit(game, items)) return;
    // Out of stamina with nothing left to merge: back to the restaurant.
    if (outOfStamina && leave(game, true)) return;
    game.wait(SecondsWithNothingToDo);
}

} // namespace Play
