/*
 * Plays the show for a role that has gone up a grade, as timers that run side by side. The camera
 * follows from the start and lets go at 2 seconds; the burst appears at 0.5 and is destroyed 3
 * seconds later, at 3.5. The callbacks check their references, since a role or an effect may be
 * gone by then.
 */
#include "GameSim/world/roles/RoleGradePresentation.h"

#include "Engine/anim/Particles.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/story/StoryMode.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/View.h"

namespace GameSim::RoleGradePresentation {

void canFollow(Role& role) {
    UiNarrateBlackBorder::appear();
    const Ref<Role> followed = &role;
    const Tween follow = sequence()
                             .call([followed] {
                                 // Runs on every round of the loop, so the view keeps up with a
                                 // walking role.
                                 if (!followed) return;
                                 const Vec3 at = followed->presentation.root->position();
                                 Look::exe(Vec3(at.x, at.y, 0));
                             })
                             .loop();
    after({}, FollowSeconds, [follow] {
        // The sequence loops without end, so it has to be killed here.
        follow.kill();
        UiNarrateBlackBorder::disappear();
    });
}

void exe(Role& role) {
    canFollow(role);
    const Ref<Role> upgraded = &role;
    after({}, EffectAfterSeconds, [upgraded] {
        if (!upgraded) return;
        const NodeRef effect = PrefabRole::ins().effect.at("Upgrade")->copy();
        effect->setParent(upgraded->presentation.root, Keep::Local);
        Sound::roleUpgrade();
        // Without looping, the particles can fade before the effect is destroyed.
        for (const Ref<Particles>& particles : effect->allBelow<Particles>(true)) particles->loop = false;
        after({}, EffectSeconds, [effect] {
            if (effect) effect->destroy();
        });
    });
}

} // namespace GameSim::RoleGradePresentation
