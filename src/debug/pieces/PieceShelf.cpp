#include "debug/pieces/PieceShelf.h"

#include <array>
#include <utility>

#include "Engine/Engine.h"
#include "Engine/anim/Animator.h"
#include "Engine/anim/Particles.h"

namespace Bistro::Debug {

using namespace Engine;

namespace {

/// The states a piece's view plays, in the order the button steps through them.
const std::array<const char*, 11> States = {"Idle", "Appear",    "Fall", "Landing", "Hurt", "Activate",
                                            "Fly",  "Collected", "Hp3",  "Hp2",     "Hp1"};
constexpr float Cell = 78;
constexpr float EffectRepeatSeconds = 1.2f;

/// A square belt of six cells, clockwise from its bottom left, with the tile each cell gets.
const std::array<std::pair<Vec2, const char*>, 6> BeltLoop = {{{{0, 0}, "Conveyor1Cell8"},
                                                               {{0, 1}, "Conveyor1Cell5"},
                                                               {{1, 1}, "Conveyor1Cell2"},
                                                               {{2, 1}, "Conveyor1Cell6"},
                                                               {{2, 0}, "Conveyor1Cell7"},
                                                               {{1, 0}, "Conveyor1Cell4"}}};
/// A one-way belt that runs down and turns right.
const std::array<std::pair<Vec2, const char*>, 3> BeltOneWay = {
    {{{0, 1}, "Conveyor1Cell3"}, {{0, 0}, "Conveyor1Cell12"}, {{1, 0}, "Conveyor1Cell2"}}};

const std::array<const char*, 12> Effects = {
    "Game/Effect/Base/Base_1_Die", "Game/Effect/Base/Base_2_Die", "Game/Effect/Base/Base_3_Die",
    "Game/Effect/Base/Base_4_Die", "Game/Effect/Base/Base_5_Die", "Game/Effect/Base/Wood_Die",
    "Game/Effect/Base/Glass_Die",  "Game/Effect/Base/Jam_Die",    "Game/Effect/Base/Ribbon_Die",
    "Game/Effect/Base/Egg_Die",    "Game/Effect/Base/Puff_Die",   "Game/Effect/Base/Gold_Die"};

/// The centre of a cell of the board drawn in the scene, seven cells wide and four high.
Vec2 cellAt(int x, int y) { return {(static_cast<float>(x) - 3) * Cell, (static_cast<float>(y) - 1.5f) * Cell}; }

} // namespace

void PieceShelf::onAttach() { runEveryFrame(); }

void PieceShelf::start() {
    root = node();
    layBelts();
    layPortals();
    layEffects();
    layBoardMarks();
    root->find("btnState")->onClick([this] { nextState(); });
}

void PieceShelf::layBelts() {
    const NodeRef belts = root->find("Shelf/Belts");
    const NodeRef tiles = Templates::get("Game/Entity/Misc/Conveyor");
    const auto lay = [&](const auto& cells, Vec2 origin) {
        for (const auto& [cell, name] : cells) tiles->find(name)->copy(belts)->setPosition(origin + cell * Cell);
    };
    lay(BeltLoop, {-Cell * 3, 0});
    lay(BeltOneWay, {Cell, 0});
}

// Entry at the foot of its cell, exit turned over at the head of the other, as the board places them.
void PieceShelf::layPortals() {
    const NodeRef portals = root->find("Shelf/Portals");
    const NodeRef entry = Templates::instantiate("Game/Effect/Misc/Portal", portals);
    entry->setPosition(Vec2{0, -Cell / 2});
    const NodeRef exit = Templates::instantiate("Game/Effect/Misc/Portal", portals);
    exit->setPosition(Vec2{0, Cell * 1.5f});
    exit->setScale({-1, -1, 1});
}

void PieceShelf::layEffects() {
    const NodeRef row = root->find("Effects");
    for (size_t i = 0; i < Effects.size(); ++i) {
        const NodeRef effect = Templates::instantiate(Effects[i], row);
        effect->setPosition(Vec2{(static_cast<float>(i % 6) - 2.5f) * 110, i < 6 ? 0 : -110});
        sequence(effect)
            .wait(EffectRepeatSeconds)
            .call([effect] {
                for (const Ref<Particles>& bits : effect->allBelow<Particles>()) bits->play();
                for (const Ref<Animator>& animator : effect->allBelow<Animator>()) animator->play("Show");
            })
            .loop();
    }
}

// What comes and goes on a board during play: a lit cell, a hinted pair, a remark, a coin, a flying piece's shadow
// and the light of a piece being formed.
void PieceShelf::layBoardMarks() {
    const NodeRef board = root->find("Board");
    const NodeRef prefab = Templates::get("Game/General/Prefab");
    const auto place = [&](std::string_view path, Vec2 at, float angle = 0) {
        NodeRef mark = prefab->find(path)->copy(board);
        mark->setPosition(at);
        mark->setAngle(angle);
        return mark;
    };
    place("Map/TileLight", cellAt(3, 3))->setSiblingIndex(board->find("Pieces")->siblingIndex());
    for (const int x : {0, 1}) {
        place("General/HintBorder1", cellAt(x, 2) + Vec2{0, Cell / 2});
        place("General/HintBorder1", cellAt(x, 2) - Vec2{0, Cell / 2});
    }
    place("General/HintBorder1", cellAt(0, 2) - Vec2{Cell / 2, 0}, 90);
    place("General/HintBorder1", cellAt(1, 2) + Vec2{Cell / 2, 0}, 90);
    place("General/CombineLight", cellAt(4, 1));
    place("General/EntityShadow", cellAt(6, 3) + Vec2{0, -30});
    place("General/Coin", cellAt(5, 3) + Vec2{0, 10});
    place("General/StepTransition", cellAt(4, 3));
    place("General/Speak", cellAt(2, 4))->get<Text>("Text")->setText("这个我敲不动！");
}

void PieceShelf::nextState() {
    state = (state + 1) % States.size();
    const std::string name = States[state];
    root->get<Text>("btnState/Text")->setText(name);
    for (const Ref<Animator>& animator : root->allBelow<Animator>())
        if (animator->node()->name == "Main" && animator->has(name)) animator->play(name);
}

} // namespace Bistro::Debug
