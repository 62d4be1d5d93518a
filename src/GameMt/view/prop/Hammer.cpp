/*
 * Swings a hammer from its button to a cell, strikes it and starts the move flow shortly after.
 * Two sequences on the board's root run side by side, timed by frames of the hammer's clip: one
 * sends the hammer back, the other lands the blow. The blow does not depend on the hammer effect,
 * so the cell is hit and the board resolved even when that effect is absent.
 */
#include "GameMt/view/prop/Hammer.h"

#include <array>

#include "Engine/tween/Tween.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/attack/Attack.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/Speak.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/board/BoardReactions.h"
#include "GameMt/view/piece/EntityAnim.h"
#include "GameMt/view/piece/EntityPresentationCtrl.h"
#include "GameMt/view/prop/PropHit.h"
#include "Ox/text/StringTable.h"

namespace GameMt {

namespace {

/// The hammer's clip runs at 60 frames a second, played at this speed.
constexpr int clipRate = 60;
constexpr float clipSpeed = 0.7f;
// The hammer is over the cell from frame 15, strikes at 32, leaves at 50 and has 21 frames for the
// way back. The values must keep this order.
constexpr int arriveFrame = 15, strikeFrame = 32, returnFrame = 50, endFrame = 71;
constexpr float flowDelaySeconds = 0.2f;
/// Where the hammer rests, from its button's centre.
constexpr Engine::Vec3 restOffset{-40, 120, 0};
constexpr Engine::Vec3 speechOffset{20, 20, 0};
constexpr float speechSeconds = 1;
/// What a piece that cannot be hurt says to the hammer, by string key.
constexpr std::array<const char*, 2> invincibleLines{"Game#HammerUnhurt_1", "Game#HammerUnhurt_2"};

float seconds(int frames) { return AnimHelper::calcTiming(frames, clipSpeed, clipRate); }

// Gives the frame's origin when the bar has no hammer button, and the hammer then swings in from
// `restOffset` alone.
Engine::Vec3 buttonPos(const Engine::NodeRef& barRoot) {
    for (const auto& button : Ui::UiMain::ins().prop.buttonList.buttons)
        if (button->propType() == PropType::Hammer) return barRoot->toLocal(button->root->worldPosition());
    return {};
}

} // namespace

void Hammer::exe(Cell& cell) {
    PropHit::track("Hammer");
    const Engine::NodeRef board = MapNode::ins().root;
    const Engine::NodeRef barRoot = Ui::UiMain::ins().prop.root;
    const Engine::Vec3 pos1 = buttonPos(barRoot) + restOffset;
    const Engine::Vec3 pos2 = PropHit::cellPos(cell, barRoot);

    if (const EffectRef hammer = EffectEmitter::emit("Game/Effect/Prop/Hammer1", true)) {
        const Engine::NodeRef node = hammer->root;
        node->setParent(barRoot);
        node->setPosition(pos1);
        Engine::moveTo(node, pos2, seconds(arriveFrame));
        // The wait runs on the board, not on the hammer, so the node is checked before it is moved
        // again.
        Engine::sequence(board).wait(seconds(returnFrame)).call([node, pos1] {
            if (!node) return;
            Engine::moveTo(node, pos1, seconds(endFrame - returnFrame));
            Sound::ins().hammerMove();
        });
    }
    Sound::ins().hammerMove();

    // The strike comes after this function has returned, so the cell must still exist by then.
    Cell* target = &cell;
    Engine::sequence(board)
        .wait(seconds(strikeFrame))
        .call([target] {
            if (const EffectRef blow = EffectEmitter::emit("Game/Effect/Prop/Hammer2", true)) {
                blow->root->setParent(MapNode::ins().effect);
                blow->root->setPosition(target->presentation.localPos);
            }
            BoardHit::exe();
            hit(*target);
            Sound::ins().hammerHit();
        })
        .wait(flowDelaySeconds)
        .call([] { Flow::ins().exe(); });
}

// A special piece that gets activated takes no hit and says nothing. Otherwise the attack's result
// goes straight to the view, which shows the damage.
void Hammer::hit(Cell& cell) {
    if (ActivateCombine::exe(cell)) return;
    EntityPresentationCtrl::underattack(Attack::exe2(&cell));
    // Read after the hit, since the attack may have changed what the cell holds.
    if (cell.entity && !cell.entity->life.canBeHurt) {
        // The index must stay 0 or 1, so the bound has to change along with the number of lines.
        const char* line = invincibleLines[static_cast<size_t>(Rnd2::ins().range(0, 2))];
        if (const auto bubble = Speak::show(Ox::StringTable::get(line), speechSeconds)) {
            bubble->root->setParent(MapNode::ins().effect);
            bubble->root->setPosition(cell.presentation.localPos + speechOffset);
            Speak::keepOnScreen(*bubble);
        }
    }
}

} // namespace GameMt
