/*
 * Sends a customer to use one decoration before going home, and keeps two roles from settling on
 * one stand cell. `EnvInteraction::exe` draws a kind, whose `exe` hands itself and its
 * `moveComplete` to `choose`; that picks a cell, records it in `role.data.envInteraction` and
 * starts the walk. Choosing reserves nothing: a cell counts as taken once another role that chose
 * it is near it. So the choice is tested again by the watch in `EnvInteractionLocationSys` and on
 * arrival, and a role that loses its cell chooses anew. After arrival, timers play the visit out.
 */
#include "GameSim/world/roles/EnvInteraction.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/text/StringTable.h"

namespace GameSim {

namespace {

constexpr float TurnSeconds = 0.2f;
constexpr float SpeechSeconds = 1.5f;
/// Of a hundred customers who have paid, how many go straight home.
constexpr float LeaveAtOnceChance = 30;
constexpr int KindCount = 5;
/// What the food cabinet and the vending machine take for a bag of food.
constexpr int PurchaseCoins = 10;
/// Within this distance of its stand cell a role counts as standing there: half a cell, squared.
constexpr float StandingDistanceSquared = 50 * 50;

// `cells` only points at its array, which must therefore live as long as the kind does. Offsets
// are counted in grid cells from the article's own cell and tried in the order listed.
struct Kind {
    std::string_view prefix;
    std::span<const Vec2i> cells;
};

constexpr std::array AirConditionerCells = {Vec2i(-1, -1), Vec2i(0, -1)};
constexpr std::array AquariumCells = {Vec2i(2, 0)};
constexpr std::array MusicPlayerCells = {Vec2i(-2, 0)};
constexpr std::array FoodCabinetCells = {Vec2i(0, -1), Vec2i(1, -1), Vec2i(2, -1), Vec2i(3, -1)};
constexpr std::array VendingMachineCells = {Vec2i(-1, 1)};

const Kind AirConditioner{"AirConditioner", AirConditionerCells};
const Kind Aquarium{"Aquarium", AquariumCells};
const Kind MusicPlayer{"MusicPlayer", MusicPlayerCells};
const Kind FoodCabinet{"FoodCabinet", FoodCabinetCells};
const Kind VendingMachine{"VendingMachine", VendingMachineCells};

Ref<Article> findArticle(const Kind& kind) {
    for (const Ref<Article>& article : ArticleMgr::data)
        if (article && article->data.id.starts_with(kind.prefix)) return article;
    return nullptr;
}

// The offsets are added as they stand, however the article is turned: an aquarium on (5, 5) gives
// the cell (7, 5).
std::vector<Ref<Vertex>> standCells(const Kind& kind, const Article& article) {
    const Vec2i origin = VertexFind::posToCoord(article.presentation.root->position());
    std::vector<Ref<Vertex>> cells;
    for (const Vec2i offset : kind.cells) cells.emplace_back(VertexFind::coord(origin + offset));
    return cells;
}

float randomSeconds(float min, float max) { return Random::global().range(min, max); }

void addCoins(const Role& role) {
    UiTipMoneyGet::createAndShow(PurchaseCoins, role);
    NumericalHelper::moneyAdd(PurchaseCoins);
}

using Step = void (*)(Role&, Action);

/// Chooses a stand cell and walks there. When the cell is taken meanwhile, `exe` chooses again.
void choose(Role& role, const Kind& kind, const Action& onComplete, Step exe, Step moveComplete) {
    const Ref<Article> article = findArticle(kind);
    if (!article) {
        if (onComplete) onComplete();
        return;
    }
    const Ref<Vertex> cell = EnvInteractionLocationHelper::selectVert(role, standCells(kind, *article));
    if (!cell) {
        Log::info("交互：找不到站位点");
        if (onComplete) onComplete();
        return;
    }
    // Needs the record that `handleCom` makes; nothing here checks for it.
    role.data.envInteraction->vert = cell;
    const Ref<Role> user = &role;
    // Keeps the caller's completion together with the kind's own `exe`, so a role that must choose
    // again stays with the same kind of decoration and still completes.
    role.data.envInteraction->act = [user, onComplete, exe] { exe(*user, onComplete); };
    // Kinds are compared by address, so callers must pass the named constants, not copies.
    if (&kind == &MusicPlayer) role.data.userData.envInteractionArticle = article;
    EnvInteractionLocationSys::list().emplace_back(&role);
    RoleMove::exe(role, cell, [user, onComplete, moveComplete] { moveComplete(*user, onComplete); });
}

/// The common start of every arrival: false when the cell was taken meanwhile, and the role has chosen again.
bool settle(Role& role) {
    // When `check` returns true it has already started a new choice holding the same completion;
    // the caller must stop there, or the completion could run twice.
    if (EnvInteractionLocationSys::check(role)) return false;
    // Off the list on arrival, so the watch cannot send the role away in the middle of its visit.
    std::erase(EnvInteractionLocationSys::list(), Ref<Role>(&role));
    return true;
}

void say(Role& role, const char* key) { RoleSpeak::exe(role, Ox::StringTable::get(key), SpeechSeconds); }

void turnTo(Role& role, Vec3 spot) { RoleAnim::playRotation(role, Vec2(spot - role.position()), TurnSeconds); }

// Timers hang on the role's root, so a new walk or a stop cancels those still to come, the
// completion included.
void at(Role& role, float seconds, Action action) { after(role.presentation.root, seconds, std::move(action)); }

} // namespace

namespace EnvInteraction {

void exe(Role& role) {
    if (Random::global().range(0.0f, 100.0f) < LeaveAtOnceChance) {
        RoleCmd::leaveWorld(role);
        return;
    }
    handleCom(role);
    const Ref<Role> user = &role;
    const Action leave = [user] { RoleCmd::leaveWorld(*user); };
    // A draw of 4 falls to `default`; a new kind needs both a case of its own and a higher
    // `KindCount`.
    switch (Random::global().range(0, KindCount)) {
    case 0: EnvInteraction_AirConditioner::exe(role, leave); break;
    case 1: EnvInteraction_Aquarium::exe(role, leave); break;
    case 2: EnvInteraction_MusicPlayer::exe(role, leave); break;
    case 3: EnvInteraction_FoodCabinet::exe(role, leave); break;
    default: EnvInteraction_VendingMachine::exe(role, leave); break;
    }
}

void handleCom(Role& role) {
    if (!role.data.envInteraction) role.data.envInteraction.emplace();
    // The cell of an earlier visit is forgotten, so that it no longer marks this role as its user
    // while a new one is sought.
    role.data.envInteraction->vert = nullptr;
}

} // namespace EnvInteraction

namespace EnvInteraction_AirConditioner {

void exe(Role& role, Action onComplete) { choose(role, AirConditioner, onComplete, exe, moveComplete); }

std::vector<Ref<Vertex>> getVerts(const Article& article) { return standCells(AirConditioner, article); }

void moveComplete(Role& role, Action onComplete) {
    if (!settle(role)) return;
    if (const Ref<Article> article = findArticle(AirConditioner))
        if (Vertex* cell = VertexFind::pos(article->presentation.root->position())) turnTo(role, cell->pos);
    say(role, "RoleSpeak#EnvAirConditioner");
    const Ref<Role> user = &role;
    // The rubbing starts within 2 seconds and the visit lasts at least 4, so there are at least 2
    // seconds of it to see.
    at(role, randomSeconds(0, 2), [user] { RoleAnim::playShoulderRubbing(*user); });
    at(role, randomSeconds(4, 8), onComplete);
}

} // namespace EnvInteraction_AirConditioner

namespace EnvInteraction_Aquarium {

void exe(Role& role, Action onComplete) { choose(role, Aquarium, onComplete, exe, moveComplete); }

std::vector<Ref<Vertex>> getVerts(const Article& article) { return standCells(Aquarium, article); }

void moveComplete(Role& role, Action onComplete) {
    if (!settle(role)) return;
    // The fixed direction goes with the fixed stand cell; changing the offset in `AquariumCells`
    // means changing this too.
    RoleAnim::playRotation(role, Orien::DownLeft, TurnSeconds);
    say(role, "RoleSpeak#EnvAquarium");
    at(role, randomSeconds(4, 8), onComplete);
}

} // namespace EnvInteraction_Aquarium

namespace EnvInteraction_MusicPlayer {

void exe(Role& role, Action onComplete) { choose(role, MusicPlayer, onComplete, exe, moveComplete); }

std::vector<Ref<Vertex>> getVerts(const Article& article) { return standCells(MusicPlayer, article); }

void moveComplete(Role& role, Action onComplete) {
    if (!settle(role)) return;
    if (const Ref<Article> article = role.data.userData.envInteractionArticle)
        turnTo(role, article->presentation.root->position());
    say(role, "RoleSpeak#EnvMusicPlayer");
    const Ref<Role> user = &role;
    at(role, 1, [user] { playAnim(*user); });
    at(role, 10, onComplete);
}

void playAnim(Role& role) {
    constexpr std::array MaleDances = {0, 3};
    constexpr std::array OtherDances = {2, 4};
    // Both arrays must keep the same length, or this choice between them does not compile, and
    // that length must match the range drawn below. A gender of `None` gets the second set.
    const auto& dances = role.data.info.gender == RoleInfo::Gender::Male ? MaleDances : OtherDances;
    RoleAnim::playDance(role, dances[static_cast<size_t>(Random::global().range(0, 2))]);
}

} // namespace EnvInteraction_MusicPlayer

namespace EnvInteraction_FoodCabinet {

void exe(Role& role, Action onComplete) { choose(role, FoodCabinet, onComplete, exe, moveComplete); }

std::vector<Ref<Vertex>> getVerts(const Article& article) { return standCells(FoodCabinet, article); }

void moveComplete(Role& role, Action onComplete) {
    if (!settle(role)) return;
    RoleAnim::playRotation(role, Orien::UpLeft, TurnSeconds);
    say(role, "RoleSpeak#EnvFoodCabinet");
    const Ref<Role> user = &role;
    at(role, 1, [user] { RoleAnim::playTakeFood(*user); });
    // The coins come half a second after the reach: a role stopped before then pays nothing, and
    // one stopped later has paid but gets no bag.
    at(role, 1.5f, [user] { addCoins(*user); });
    at(role, 6, [user, onComplete] {
        RolePresentationCtrl::shoppingBagRightShow(*user);
        if (onComplete) onComplete();
    });
}

} // namespace EnvInteraction_FoodCabinet

namespace EnvInteraction_VendingMachine {

void exe(Role& role, Action onComplete) { choose(role, VendingMachine, onComplete, exe, moveComplete); }

std::vector<Ref<Vertex>> getVerts(const Article& article) { return standCells(VendingMachine, article); }

void moveComplete(Role& role, Action onComplete) {
    if (!settle(role)) return;
    RoleAnim::playRotation(role, Orien::UpRight, TurnSeconds);
    const Ref<Role> user = &role;
    at(role, 0.5f, [user] { RoleAnim::playOperateVendingMachine(*user); });
    at(role, 1.5f, [user] { addCoins(*user); });
    at(role, 4, [user, onComplete] {
        // The bag goes first, so the role already carries it when the completion sends it away.
        RolePresentationCtrl::shoppingBagRightShow(*user);
        if (onComplete) onComplete();
    });
}

} // namespace EnvInteraction_VendingMachine

namespace EnvInteractionLocationHelper {

bool testVert(const Role& role, const Ref<Vertex>& vert) {
    if (!vert) return false;
    for (const Ref<Role>& other : RoleMgr::ins().all) {
        if (!other || other.ptr() == &role || !other->data.envInteraction) continue;
        if (!(other->data.envInteraction->vert == vert)) continue;
        const Vec2 d = Vec2(other->position()) - Vec2(vert->pos);
        // Having chosen the cell is not enough: a role 30 by 30 units off gives 1800, under 2500,
        // and holds it; at 40 by 40 it gives 3200 and does not yet.
        if (glm::dot(d, d) < StandingDistanceSquared) return true;
    }
    return false;
}

Ref<Vertex> selectVert(const Role& role, const std::vector<Ref<Vertex>>& verts) {
    for (const Ref<Vertex>& vert : verts)
        if (!vert || !testVert(role, vert)) return vert;
    return nullptr;
}

} // namespace EnvInteractionLocationHelper

namespace EnvInteractionLocationSys {

std::vector<Ref<Role>>& list() {
    static std::vector<Ref<Role>> walking;
    return walking;
}

void start() {
    constexpr float WatchSeconds = 1;
    every(WorldNode::ins().root, WatchSeconds, update);
}

void update() {
    // `check` takes roles off the list and may put them back: walk a copy, from the last.
    const std::vector<Ref<Role>> walking = list();
    // Roles are tested one after another against the choices as they now stand: when two near the
    // same cell, the first tested gives way, and once it has picked another the second keeps its
    // own.
    for (auto it = walking.rbegin(); it != walking.rend(); ++it)
        if (*it) check(**it);
}

bool check(Role& role) {
    if (!role.data.envInteraction || !EnvInteractionLocationHelper::testVert(role, role.data.envInteraction->vert))
        return false;
    Log::info("交互：目标被占位");
    // Must come before choosing again, since `choose` adds the role back and the erase would then
    // take it off the watch.
    std::erase(list(), Ref<Role>(&role));
    // A copy, because running it goes through `choose`, which overwrites the stored `act`. With
    // none stored the role starts afresh, and may go straight home.
    if (const Action act = role.data.envInteraction->act)
        act();
    else
        EnvInteraction::exe(role);
    return true;
}

} // namespace EnvInteractionLocationSys

} // namespace GameSim
