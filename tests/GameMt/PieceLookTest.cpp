// The shipped kinds against their views: a path that names nothing leaves a piece unseen or silent without a word.
#include <filesystem>
#include <string>

#include "Engine/Components.h"
#include "Engine/anim/Animator.h"
#include "Engine/platform/Files.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Image.h"
#include "GameMt/MtTest.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/config/CfgEntity.h"

using namespace GameMt;

namespace {

class PieceLookTest : public MtTest {
protected:
    PieceLookTest() { Engine::registerEngineComponents(); }
};

bool clipShipped(const std::string& path) {
    return std::filesystem::is_regular_file(Engine::Files::shippedFolder() / "sound" / (path + ".ogg"));
}

/// What the view shows at `hp` hit points: its own "Hp" state, a count, or the parts that stand for them.
bool showsHitPoints(const Engine::NodeRef& view, int hp) {
    if (view->tryFind("Main/txtHp")) return true;
    const Engine::Ref<Engine::Animator> animator = view->find("Main")->tryGet<Engine::Animator>();
    if (animator && animator->has("Hp" + std::to_string(hp))) return true;
    return view->tryFind("Part/" + std::to_string(hp)) != nullptr;
}

} // namespace

TEST_F(PieceLookTest, EveryKindNamesAViewEffectsAndClipsThatShip) {
    for (const auto& [id, row] : CfgEntity::ins().items) {
        const std::string path = row.text("LoadPath", "");
        if (path.empty()) continue;
        const Engine::NodeRef view = EntityFactory::getPretentationPrefab(id);
        ASSERT_TRUE(view) << id;
        const Engine::Ref<Engine::Animator> animator = view->find("Main")->tryGet<Engine::Animator>();
        ASSERT_TRUE(animator) << id;
        for (const char* state : {"Appear", "Idle", "Hurt"}) EXPECT_TRUE(animator->has(state)) << id << " " << state;
        // A goal shows the kind by the first picture of its view, which must be the whole kind, not a glow or a part.
        const Engine::Ref<Engine::Image> icon = view->firstBelow<Engine::Image>();
        ASSERT_TRUE(icon && icon->sprite) << id;
        EXPECT_TRUE(icon->sprite->name.starts_with("Game/Entity/Icon/")) << id << " " << icon->sprite->name;

        const Entity& entity = *EntityFactory::create(id);
        for (const auto& [key, effects] : entity.presentation.effect->data)
            for (const std::string& effect : effects)
                EXPECT_TRUE(Engine::Templates::exists(effect)) << id << " " << key;
        const EntityPresentation::Sound& sound = *entity.presentation.sound;
        for (const auto& [hp, clip] : sound.hp) EXPECT_TRUE(clipShipped(clip)) << id << " " << clip;
        for (const std::string& clip : sound.die.value_or(std::vector<std::string>{}))
            EXPECT_TRUE(clipShipped(clip)) << id << " " << clip;
        if (sound.getHurt) {
            EXPECT_TRUE(clipShipped(*sound.getHurt)) << id << " " << *sound.getHurt;
        }

        // A hit that leaves the kind standing shows: every number of hit points below the full has its own look.
        for (int hp = 1; hp < entity.life.hpMax; ++hp) EXPECT_TRUE(showsHitPoints(view, hp)) << id << " at " << hp;
    }
}
