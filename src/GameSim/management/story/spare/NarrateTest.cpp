/*
 * Plays a fixed chat by laying its lines out as one timed sequence, without the command list or
 * its runner. The sequence and the skip button both lead to one ending, and a shared flag lets
 * that ending run once and silences the steps still to come after a skip.
 */
#include "GameSim/management/story/spare/NarrateTest.h"

#include <fmt/core.h>

#include <memory>

#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/ui/story/StoryMode.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleFace.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "GameSim/world/scene/View.h"
#include "Ox/text/StringTable.h"

namespace GameSim::NarrateTest {
namespace {

constexpr Vec3 View{-450, 300, 0};
constexpr Vec2 BossSpot{-450, 275}, GuestSpot{-600, 250};
constexpr float PanSeconds = 1, FirstLineSeconds = 2, LineSeconds = 1.5f;
constexpr int Lines = 9;
/// The smile comes after this line.
constexpr int SmileAfter = 4;

} // namespace

void test1(Action onComplete2) {
    NarrateUiCtrl::enter();
    const Ref<UiNarrateBlackBorder> bars = UiNarrateBlackBorder::ins;
    Look::exeWithDuration(View, PanSeconds);
    const Ref<Role> boss = RoleMgr::ins().boss;
    const Ref<Role> guest = &RoleGen::gen(GuestId);
    RoleMove::exe(*boss, BossSpot);
    RoleMove::exe(*guest, GuestSpot);

    // Shared because the sequence and the button's handler outlive this call.
    auto over = std::make_shared<bool>(false);
    const auto finish = [over, guest, onComplete2] {
        // Sets the flag and gets its old value in one step: the first caller goes on, a second one
        // returns.
        if (std::exchange(*over, true)) return;
        if (guest) RoleCmd::leaveWorld(*guest);
        NarrateUiCtrl::exit();
        if (onComplete2) onComplete2();
    };
    Sequence chat = sequence().wait(FirstLineSeconds);
    for (int i = 1; i <= Lines; ++i) {
        const Ref<Role> speaker = i % 2 ? boss : guest;
        chat = chat.call([speaker, i, over] {
                       if (!*over && speaker)
                           RoleSpeak::exe(*speaker, Ox::StringTable::get(fmt::format("Story#Demo_{}", i)), LineSeconds);
                   })
                   .wait(LineSeconds);
        if (i == SmileAfter)
            chat = chat.call([guest, over] {
                           if (!*over && guest) RoleFace::exe(*guest, FaceType::Smile, LineSeconds);
                       })
                       .wait(LineSeconds);
    }
    chat.call(finish);
    if (bars) {
        bars->btnSkip->node()->setActive(true);
        bars->btnSkip->onClick.add(finish);
    }
}

} // namespace GameSim::NarrateTest
