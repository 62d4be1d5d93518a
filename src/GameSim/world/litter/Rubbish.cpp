/*
 * Lays litter on the hall floor from time to time and turns a tapped piece into coins. A ticker
 * counts down a random interval and lays a piece while there is room; a piece's own button and a
 * tap near it both end in `RubbishHandler::exe`. `RubbishMgr::data` is the list they share, in the
 * order laid, and new and loaded pieces alike enter it through `lay`. It is saved after a piece is
 * laid in play or picked up, and loaded before the ticker starts.
 */
#include "GameSim/world/litter/Rubbish.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/bubbles/Bubble.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/map/PointHelper.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/data/XmlFile.h"

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"

namespace GameSim {

namespace {

constexpr float TickSeconds = 1;
constexpr float FadeInSeconds = 2;
constexpr int PositionTries = 5;
/// Two pieces closer than this overlap.
constexpr float OverlapUnits = 20;
/// A tap this close to a piece picks it up.
constexpr float ReachUnits = 60;
/// Coins for a piece, from the first up to but not including the second.
constexpr int LeastCoins = 1, MostCoinsExclusive = 10;
constexpr const char* SaveFile = "user/sim_rubbish.xml";

float distanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return glm::dot(d, d);
}

Vec2 positionOf(const Rubbish& rubbish) { return Vec2(rubbish.root->position()); }

/// Listed, and placed with its tap button.
Ref<Rubbish> lay(Vec2 pos) {
    Ref<Rubbish> rubbish = Rubbish::create();
    rubbish->root->setPosition(Vec3(pos, 0));
    // The bubble layer pans with the world, so the piece's place holds there too.
    if (rubbish->tip) rubbish->tip->root->setPosition(Vec3(pos, 0));
    RubbishMgr::data.push_back(rubbish);
    return rubbish;
}

} // namespace

Ref<Rubbish> Rubbish::create() {
    const std::vector<NodeRef> kinds = Prefab::ins().root->find("Rubbish")->children();
    // One of the prefab's children, drawn at random, is the look of the piece; the copy goes under
    // the first floor node.
    const NodeRef view = Random::global().pick(kinds)->copy(WorldNode::ins().floor.front());
    Ref<Rubbish> rubbish = view->add<Rubbish>();
    rubbish->root = view;
    rubbish->tip = UiTipRubbish::create();
    BubbleLayer::add(rubbish->tip->root);
    rubbish->tip->btn->onClick.add([rubbish] {
        // The button may outlive its piece, so the reference is tested at the time of the click.
        if (!rubbish) return;
        Sound::clickRubbish();
        RubbishHandler::exe(rubbish);
    });
    return rubbish;
}

namespace RubbishSys {

void start() {
    RubbishRecovery::load();
    // Zero lets the very first tick through, so a piece is laid then if there is room.
    counter = 0;
    every(WorldNode::ins().root, TickSeconds, update);
}

void update() {
    // A counter of 3 lets three ticks pass, at 2, 1 and 0, and the fourth acts.
    if (--counter >= 0) return;
    // Drawn anew before the check for room, so a full hall is looked at again after a whole
    // interval and not on every tick.
    counter = Random::global().range(interval.first, interval.second);
    if (!allowGen()) return;
    genOne();
    RubbishRecovery::save();
}

bool allowGen() { return std::ssize(RubbishMgr::data) < max; }

void genOne() {
    const Ref<Rubbish> rubbish = lay(genPos());
    if (const Ref<Image> sprite = rubbish->root->firstBelow<Image>()) {
        sprite->color = Color(1, 1, 1, 0);
        fadeTo(sprite, 1, FadeInSeconds).target(rubbish->root);
    }
}

Vec2 genPos() {
    Vec2 pos{0};
    // Settles for the last place tried when all five overlap, so a crowded hall still gets its
    // piece. With no empty cell at the first try, the place stays (0, 0).
    for (int attempt = 0; attempt < PositionTries; ++attempt) {
        const Vertex* cell = PointHelper::hallRndEmpty();
        if (!cell) break;
        pos = Vec2(cell->pos);
        if (!isOverlap(pos)) break;
    }
    return pos;
}

bool isOverlap(Vec2 pos) {
    return std::ranges::any_of(RubbishMgr::data, [pos](const Ref<Rubbish>& rubbish) {
        // Squares are compared to spare the root. The limit itself is no overlap: 12 across and 16
        // up give 144 + 256 = 400, which is not below 20 * 20.
        return rubbish && distanceSquared(positionOf(*rubbish), pos) < OverlapUnits * OverlapUnits;
    });
}

} // namespace RubbishSys

namespace RubbishHandler {

void exe(const Ref<Rubbish>& rubbish) {
    const NodeRef root = rubbish->root;
    // A piece tapped within two seconds of being laid is still fading in.
    killTweens(root);
    if (rubbish->tip) rubbish->tip->root->destroy();
    std::erase(RubbishMgr::data, rubbish);
    Player::ins().count(&Player::Record::rubbish);
    getMoney(*rubbish);
    root->destroy();
    RubbishRecovery::save();
}

void getMoney(const Rubbish& rubbish) {
    // Gives 1 to 9 coins.
    const int coins = Random::global().range(LeastCoins, MostCoinsExclusive);
    // The tip lives in the bubble layer, so the piece's place is converted to it while its root
    // still exists.
    UiTipMoneyGet::createAndShow(coins)->setPosition(Vec3(Vec2(BubbleLayer::positionOf(rubbish.root)), 0));
    NumericalHelper::moneyAdd(coins);
}

} // namespace RubbishHandler

namespace RubbishClick {

bool exe(Vec2 pos) {
    // Newest first: the piece drawn on top is the one the finger meant.
    for (auto piece = RubbishMgr::data.rbegin(); piece != RubbishMgr::data.rend(); ++piece) {
        if (!*piece || distanceSquared(positionOf(**piece), pos) >= ReachUnits * ReachUnits) continue;
        RubbishHandler::exe(*piece);
        // One piece goes per tap. The loop has to end here, because picking up changes the list it
        // walks through.
        return true;
    }
    return false;
}

} // namespace RubbishClick

namespace RubbishRecovery {

const std::string& path() {
    static const std::string file = Ox::PathHelper::GetPersistentDataPath() + SaveFile;
    return file;
}

void save() {
    Ox::XmlFile::save(SaveFile, [](pugi::xml_node root) {
        for (const Ref<Rubbish>& rubbish : RubbishMgr::data) {
            if (!rubbish) continue;
            const Vec2 pos = positionOf(*rubbish);
            pugi::xml_node item = root.append_child("Item");
            // Whole units are stored, cut towards zero: 12.7 becomes 12 and -12.7 becomes -12. A
            // piece may thus come back less than one unit off on each axis.
            item.append_attribute("PosX") = static_cast<int>(std::trunc(pos.x));
            item.append_attribute("PosY") = static_cast<int>(std::trunc(pos.y));
        }
    });
}

void load() {
    Ox::XmlFile::load(SaveFile, [](pugi::xml_node root) {
        for (pugi::xml_node item : root.children()) {
            const std::optional<int> x = tryParseInt(item.attribute("PosX").value());
            const std::optional<int> y = tryParseInt(item.attribute("PosY").value());
            // One bad coordinate drops the piece, and the rest are still read.
            if (!x || !y) {
                Log::warning("{} holds litter at ({}, {}), which is no position: it is left out", SaveFile,
                             item.attribute("PosX").value(), item.attribute("PosY").value());
                continue;
            }
            // Loaded pieces appear at once, without the fade, and are checked neither for overlap
            // nor against `max`. If there are too many, no new one is laid until enough are picked
            // up.
            lay(Vec2(static_cast<float>(*x), static_cast<float>(*y)));
        }
    });
}

} // namespace RubbishRecovery

} // namespace GameSim
