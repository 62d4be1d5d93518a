/*
 * Turns touches on the map into camera travel or taps. A drag records where it began and the
 * camera's length then, and each move sets the camera from those two. A release counts as a tap
 * unless a drag went beyond TapSlop; the node hit by the camera's ray is tried as a portal first,
 * then as a level node. The forward portal and the level nodes both compare the account's progress
 * before letting the player on.
 */
#include "Home/ui/UiTouch.h"

#include <cmath>

#include "Common/account/Account.h"
#include "Common/ui/Dialogs.h"
#include "Engine/core/Log.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Scenes.h"
#include "GameMt/rules/Param.h"
#include "Home/Sound.h"
#include "Home/path/PathMove.h"
#include "Home/section/LevelNode.h"
#include "Home/section/Section.h"
#include "Home/ui/UiMain.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/EventTrigger.h"

namespace Home {

using namespace Engine;

namespace {
constexpr const char* PortalGroup = "Transfer";
constexpr const char* BackPortal = "1";
constexpr const char* ForwardPortal = "2";

// Floor, unlike a bare cast, keeps the stretches equally long below 0 too: 31 gives 0, 32 gives 1
// and -1 gives -1.
int stretchOf(float length) { return static_cast<int>(std::floor(length / UiTouch::ScrollTickLength)); }
} // namespace

UiTouch& UiTouch::ins() {
    static UiTouch instance;
    return instance;
}

// The instance outlives the scene, so state left by a drag that was cut short is wiped before the
// new touch node is hooked.
void UiTouch::init() {
    *this = {};
    const NodeRef touch = Scenes::find(TouchNode);
    touch->hit = true;
    const auto drag = touch->add<Ox::EventTriggerDrag>();
    drag->onBeginDrag = [this](const PointerEvent& e) { onBeginDrag(e); };
    drag->onDrag = [this](const PointerEvent& e) { onDrag(e); };
    drag->onEndDrag = [this](const PointerEvent& e) { onEndDrag(e); };
    const auto pointer = touch->add<Ox::EventTriggerPointer>();
    pointer->onPointerUp = [this](const PointerEvent& e) { onPointerUp(e); };
}

void UiTouch::onBeginDrag(const PointerEvent& e) {
    isDrag = true;
    pos = e.position;
    len = PathMoveCtrl::len;
    tickStretch = stretchOf(len);
}

void UiTouch::onDrag(const PointerEvent& e) {
    // Reckoned from the drag's start, not from the last move, so rounding does not add up. From
    // length 100, a y change of -300 asks for 100 + 30 = 130; the stretch goes from 3 to 4 and
    // ticks once.
    PathMoveCtrl::position(len - (e.position.y - pos.y) * LenPerUnit);
    // The camera stays put at either end of the road, and so does the tick.
    const int stretch = stretchOf(PathMoveCtrl::len);
    if (stretch == tickStretch) return;
    tickStretch = stretch;
    Sound::ins().scrollTick();
}

void UiTouch::onEndDrag(const PointerEvent&) { isDrag = false; }

void UiTouch::onPointerUp(const PointerEvent& e) {
    const Vec2 moved = e.position - pos;
    // Without a drag the distance does not count, since pos is then left from an earlier one.
    // After a drag, a move of (60, 70) squares to 8500, under 10000, and is still a tap; (80, 70)
    // gives 11300 and is not.
    if (isDrag && glm::dot(moved, moved) > TapSlop * TapSlop) return;
    isDrag = false;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const NodeRef hit = raycast(camera->rayThrough(e.position));
    if (!hit) return;
    if (!clickTransfer(hit)) clickLevelNode(hit);
}

bool UiTouch::clickTransfer(const NodeRef& obj) {
    const NodeRef portal = obj->parent();
    if (!portal || !portal->parent() || portal->parent()->name != PortalGroup) return false;
    if (portal->name == BackPortal) {
        Sound::ins().clickTransfer();
        SectionInit::previous();
        return true;
    }
    if (portal->name != ForwardPortal) return false;
    const SectionData* following = SectionInit::getNextSectionData();
    if (!following) {
        Sound::ins().clickLocked();
        Common::UiDialog::createAndShow(UiMain::ins().root, Ox::StringTable::get(NoMoreSections));
        return false;
    }
    // Progress must stand past range2: with range2 at 20, an idx of 20 is refused and 21 goes
    // through.
    if (Common::Account::ins().progress.linear1.idx < SectionInit::current->range2 + 1) {
        Sound::ins().clickLocked();
        Common::UiDialog::createAndShow(UiMain::ins().root, Ox::StringTable::get(SectionNotDone));
        return false;
    }
    Sound::ins().clickTransfer();
    SectionInit::next();
    return true;
}

bool UiTouch::clickLevelNode(const NodeRef& obj) {
    const LevelNode* node = LevelNodeMgr::ins().findByRoot(obj->parent());
    if (!node) return false;
    Log::info("点击关卡");
    const int progress = Common::Account::ins().progress.linear1.idx;
    if (node->idx > progress) {
        Sound::ins().clickLocked();
        return false;
    }
    Sound::ins().clickLevelNode();
    WorldEnv::levelIdx = node->idx;
    if (SectionInit::current) {
        WorldEnv::sectionId = SectionInit::current->id;
        WorldEnv::pathLoc = PathMoveCtrl::len;
    }
    GameMt::Param& param = GameMt::Param::ins();
    // Only the level at the progress mark sets isAward. With progress 7, node 7 opens with it
    // true, node 3 with it false, and node 8 was turned away above.
    param.isAward = node->idx == progress;
    param.id = node->id;
    const Ref<GameMt::UiEnterLevel> popup = UiMain::ins().popup.enterLevel;
    popup->show();
    popup->refresh();
    return true;
}

} // namespace Home
