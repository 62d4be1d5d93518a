/*
 * Calls the special pieces' view functions on a hand-made board and looks at the scene after
 * measured waits. The tests follow a view through its life: it is moved to an effect layer or
 * started as a tween, it is checked part of the way, and it ends back in its layer or in a pool.
 * Waits add up within a test, so changing one shifts the moments checked after it. Several tests
 * also count pooled effects and images, which relies on the caches being empty at the start.
 */
#include <gtest/gtest.h>

#include "Engine/tween/Tween.h"
#include "GameMt/view/BombViews.h"
#include "GameMt/view/FlyerViews.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/RainbowViews.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/SwapSpecialViews.h"
#include "GameMt/view/piece/EntityPresentationCtrl.h"
#include "GameMt/view/special/AxisWhirl.h"
#include "GameMt/view/special/BombPresentation.h"
#include "GameMt/view/special/GunPresentation.h"
#include "SpecialTestBoard.h"
#include "support/HeardClips.h"

using namespace Engine;
using namespace GameMt;

namespace {

class SpecialViewsTest : public SpecialTestBoard {
protected:
    // Uses find, because reading the map with [] would add an empty pool for a key that was never
    // used.
    static size_t idle(const std::string& key) {
        const auto& data = EffectCache::ins().data;
        const auto found = data.find(key);
        return found == data.end() ? 0 : found->second.size();
    }
    /// The pooled images of this name that a layer holds, put away and hidden.
    static int idleImages(const NodeRef& layer, const std::string& name) {
        int count = 0;
        for (const NodeRef& child : layer->children()) count += child->name == name && !child->isActive();
        return count;
    }
    /// A piece drawn by its kind's own view, with the animator of the art.
    Entity& drawn(const std::string& kind, SkillType skill, Cell& at) {
        Entity& made = piece(kind, skill, at);
        // The icon view made by piece is replaced by the kind's own, so the position has to be set
        // again on the new root.
        made.presentation.root->destroy();
        EntityView::create(made, "Game/Entity/Combine/" + kind);
        made.presentation.root->setPosition(at.presentation.localPos);
        return made;
    }
    // Works only for pieces made by drawn, since piece sets no animator.
    static std::string_view state(const Entity& e) { return e.presentation.animator->current(); }
    static std::vector<Ref<Image>> lightsShown() {
        std::vector<Ref<Image>> shown;
        for (const NodeRef& child : MapNode::ins().effectFloor->children())
            if (child->isActive()) shown.push_back(child->get<Image>());
        return shown;
    }
};

} // namespace

TEST_F(SpecialViewsTest, AFormationGathersItsPiecesAndLightsThenPopsTheNewPiece) {
    Cell& at = cell(2, 2);
    std::vector<Entity*> matched;
    for (int x = 0; x < 5; ++x) matched.push_back(&piece("Base_1", SkillType::Base, cell(x, 2)));
    Entity& rainbow = piece("Rainbow", SkillType::Rainbow, at);
    // Hidden beforehand, so that being active at the end proves the formation showed it.
    rainbow.presentation.root->setActive(false);

    HitViews::ins().combine(matched, rainbow, Vec2(at.presentation.localPos));
    game->wait(0.2);
    // Still gliding, lights and all.
    for (Entity* gliding : matched) EXPECT_TRUE(gliding->presentation.root->isActive());
    // At 0.4 s the new piece is at the top of its pop, twice its size; by 0.62 s it is back to 1.
    game->wait(0.2);
    EXPECT_NEAR(rainbow.presentation.root->scale().x, 2, 0.05);
    // A short extra wait takes the clock past 0.4 s, so that the ends of the glides have been
    // handled.
    game->wait(0.02);
    for (Entity* gathered : matched) {
        EXPECT_FALSE(gathered->presentation.root->isActive());
        EXPECT_EQ(gathered->presentation.root->position(), at.presentation.localPos);
    }
    // The five matched pieces are already in their kind's pool, although the new piece is still
    // popping.
    EXPECT_EQ(EntityCache::ins().data["Base_1"].size(), 5u);
    EXPECT_EQ(idleImages(MapNode::ins().entityLayer0, "CombineLight"), 5);
    game->wait(0.2);
    EXPECT_FLOAT_EQ(rainbow.presentation.root->scale().x, 1);
    EXPECT_TRUE(rainbow.presentation.root->isActive());

    // Each special has its own effect, and pooled effects come back for the next.
    EXPECT_EQ(idle("Game/Effect/Combine/CombineAppear002") + idle("Game/Effect/Combine/CombineAppear005"), 0u);
    // Long enough for the effects to play out; at 0.62 s the first two were not yet in their
    // pools.
    game->wait(2);
    EXPECT_EQ(idle("Game/Effect/Combine/CombineAppear002"), 1u);
    EXPECT_EQ(idle("Game/Effect/Combine/CombineAppear005"), 1u);
    EXPECT_EQ(idle("Game/Effect/Combine/CombineAppear007"), 1u);

    // A cross bomb formed from a match has no effect of its own.
    Entity& cross = piece("BombCross", SkillType::BombCross, at);
    HitViews::ins().combine({&piece("Base_2", SkillType::Base, cell(2, 3))}, cross, Vec2(at.presentation.localPos));
    EXPECT_EQ(EffectCache::ins().data.count("Game/Effect/Combine/CombineAppear004"), 0u);
    // The pool falls from 1 to 0 because the new formation takes the idle effect out again instead
    // of leaving it there.
    EXPECT_EQ(idle("Game/Effect/Combine/CombineAppear007"), 0u);
}

TEST_F(SpecialViewsTest, BlastWavesLightTheirFloorLongerForLaterWavesAndNotOffTheBoard) {
    BombViews::ins().floorLight(cell(0, 0), 0);
    BombViews::ins().floorLight(cell(1, 0), 1);
    BombViews::ins().floorLight(cell(2, 0, false), 0);
    // Three calls give two lights: the cell at (2,0) was made without a tile. Both lights start
    // fully clear and fade in.
    ASSERT_EQ(lightsShown().size(), 2u);
    for (const Ref<Image>& light : lightsShown()) EXPECT_FLOAT_EQ(light->color.a, 0);

    game->wait(0.2);
    for (const Ref<Image>& light : lightsShown()) EXPECT_NEAR(light->color.a, 1, 0.05);
    // The first wave is out 0.4 s after it is lit, the second 0.6 s.
    game->wait(0.42);
    // 0.62 s have passed. The lights were full at 0.2 s, so the first went out at 0.6 s and the
    // second lasts until 0.8 s.
    EXPECT_EQ(lightsShown().size(), 1u);
    game->wait(0.2);
    EXPECT_TRUE(lightsShown().empty());
    // Lights that have gone out stay in the layer, hidden, ready for the next wave.
    EXPECT_EQ(idleImages(MapNode::ins().effectFloor, "TileLight"), 2);

    // A flyer's light is full at once.
    const NodeRef light = GunPresentation::floorLight();
    ASSERT_TRUE(light);
    EXPECT_FLOAT_EQ(light->get<Image>()->color.a, 1);
}

TEST_F(SpecialViewsTest, LineBeamsCrossTheBoardBeforeTheyGoBackToTheirPool) {
    Cell& at = cell(4, 4);
    BombViews::ins().blast(SkillType::BombCross, at);
    const auto beams = MapNode::ins().effect2->children();
    // The cross sends four beams into one layer and two BombDie effects into the other; the same
    // numbers turn up in the pools at the end.
    ASSERT_EQ(beams.size(), 4u);
    EXPECT_EQ(MapNode::ins().effect->childCount(), 2);

    game->wait(BombPresentation::beamSeconds - 0.1);
    for (const NodeRef& beam : beams) EXPECT_TRUE(beam->isActive());
    const Vec3 up = beams[0]->position() - at.presentation.localPos;
    // Within a frame's travel.
    EXPECT_NEAR(up.y, BombPresentation::beamLength * (1 - 0.1f / BombPresentation::beamSeconds), 12);
    // This goes 0.4 s past the end of the beams, time for the effects to return to their pools as
    // well.
    game->wait(0.5);
    for (const NodeRef& beam : beams) EXPECT_FALSE(beam->isActive());
    EXPECT_EQ(idle("Game/Effect/Combine/Bullet"), 4u);
    EXPECT_EQ(idle("Game/Effect/Combine/BombDie"), 2u);
}

TEST_F(SpecialViewsTest, TwoAreaBombsBlastSmallerAndLeaveTheirEffectAtItsSize) {
    Cell& at = cell(3, 3);
    Entity& bomb = piece("BombArea", SkillType::BombArea, at);
    SwapSpecialViews::ins().areaAreaGrow(bomb);
    // The growing bomb is lifted above the other pieces, and the blast has to bring it back to the
    // piece layer.
    EXPECT_EQ(bomb.presentation.root->parent(), MapNode::ins().effect);
    game->wait(1);
    SwapSpecialViews::ins().bombBomb(bomb, at);
    EXPECT_EQ(bomb.presentation.root->parent(), MapNode::ins().entityLayer0);
    // The bomb has left this layer by now, so its first child is the blast.
    const NodeRef blast = MapNode::ins().effect->child(0);
    EXPECT_FLOAT_EQ(blast->scale().x, 0.7f);
    game->wait(2);
    ASSERT_EQ(idle("Game/Effect/Combine/Blast"), 1u);
    // Pooled effects are used again as they are. Left at 0.7, this one would make the next blast
    // that takes it too small.
    EXPECT_FLOAT_EQ(EffectCache::ins().data["Game/Effect/Combine/Blast"].front()->root->scale().x, 1);
}

TEST_F(SpecialViewsTest, AWhirlLoopsAroundItsCentreUntilItsTweensAreKilled) {
    Cell& left = cell(3, 3);
    Cell& right = cell(4, 3);
    Entity& area = piece("BombArea", SkillType::BombArea, left);
    Entity& line = piece("BombH", SkillType::BombH, right);
    SwapSpecialViews::ins().whirl(area, line, right, true);
    const Vec3 centre = right.presentation.localPos;

    // They reach the two ends of the arcs first.
    game->wait(0.1);
    const Vec3 loopStart1 = area.presentation.root->position();
    const Vec3 loopStart2 = line.presentation.root->position();
    // 40 is the radius of the path, the same number that pathH is given below.
    EXPECT_NEAR(glm::distance(loopStart1, centre), 40, 2);
    EXPECT_NEAR(glm::distance(loopStart2, centre), 40, 2);
    // Once round: both arcs at 400 units a second.
    std::vector<Vec3> arc1, arc2;
    // The arcs are worked out again here only to measure them: the length is the sum of the short
    // steps between points.
    AxisWhirl::pathH(centre, 40, 40, arc1, arc2);
    float arc = 0;
    for (size_t i = 1; i < arc1.size(); ++i) arc += glm::distance(arc1[i - 1], arc1[i]);
    // A full round is two arcs of equal length. With an arc of 120 units it would take 2 * 120 /
    // 400 = 0.6 s.
    game->wait(2 * arc / 400);
    // The 8 units allowed are 0.02 s of travel at 400 a second, a little over one frame at 60
    // frames a second.
    EXPECT_NEAR(glm::distance(area.presentation.root->position(), loopStart1), 0, 8);
    EXPECT_NEAR(glm::distance(line.presentation.root->position(), loopStart2), 0, 8);
    // Still moving after a whole round: the whirl does not end by itself.
    EXPECT_TRUE(hasTweens(area.presentation.root));

    // Each piece has tweens of its own, so stopping one would leave the other circling.
    killTweens(area.presentation.root);
    killTweens(line.presentation.root);
    const Vec3 stopped = area.presentation.root->position();
    game->wait(0.3);
    EXPECT_EQ(area.presentation.root->position(), stopped);
}

TEST_F(SpecialViewsTest, AFlyerFliesAboveThePiecesAtItsPaceAndLandsBackAmongThem) {
    // With sound off there is no fly sound to stop when it lands.
    Sound::ins().sound.Enabled = false;
    Cell& from = cell(0, 0);
    Cell& to = cell(6, 0);
    Entity& flyer = piece("Gun", SkillType::Flyer, from);
    Entity& target = piece("Base_3", SkillType::Base, to);
    int landed = 0;
    FlyerViews::ins().move(flyer, target, [&] { ++landed; });
    const NodeRef view = flyer.presentation.root;
    EXPECT_EQ(view->parent(), MapNode::ins().effect);

    // The arc rises at least 100 over the straight way: it is longer than 468 units, and at 500 a second it lasts
    // longer than the straight way would.
    const float straight = glm::distance(from.presentation.localPos, to.presentation.localPos);
    // 468 / 500 * 0.6 is about 0.56 s, which is well before the landing even on the straight way,
    // and late enough for the flyer to be high and enlarged.
    game->wait(straight / 500 * 0.6);
    EXPECT_EQ(landed, 0);
    EXPECT_GT(view->scale().x, 1.5f);
    EXPECT_GT(view->position().y, from.presentation.localPos.y + 50);
    EXPECT_TRUE(game->waitUntil([&] { return landed > 0; }, 3));
    // The landing callback must run once, as the count would show a second call.
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(view->parent(), MapNode::ins().entityLayer0);
    EXPECT_LT(glm::distance(view->position(), to.presentation.localPos), 0.5f);
    EXPECT_NEAR(view->scale().x, 1, 0.01);
    // The flyer's shadow is a separate image in the effect layer; the wait gives it time to be put
    // away.
    game->wait(0.1);
    EXPECT_EQ(idleImages(MapNode::ins().effect, "EntityShadow"), 1);
    // Sound is a singleton, so the switch is turned back on by hand.
    Sound::ins().sound.Enabled = true;
}

TEST_F(SpecialViewsTest, ARainbowSparklesWhereItRoseAndComesBackToTheBoardWhenDone) {
    Cell& at = cell(4, 4);
    Entity& rainbow = piece("Rainbow", SkillType::Rainbow, at);
    RainbowViews::ins().rise(rainbow);
    RainbowViews::ins().sparkle(rainbow, true);
    const NodeRef view = rainbow.presentation.root;
    EXPECT_EQ(view->parent(), MapNode::ins().effect);
    EXPECT_FALSE(view->find("Shadow")->isActive());
    game->wait(0.55);
    EXPECT_NEAR(view->scale().x, 1.5f, 0.01);

    // Every sparkle so far stands where the rainbow rose.
    int sparkles = 0;
    for (const NodeRef& child : MapNode::ins().effect->children()) {
        // The effect layer also holds the rainbow itself, hidden pooled nodes and images such as
        // the shadow. What is left after these are the sparkles.
        if (child == view || !child->isActive() || child->tryGet<Image>()) continue;
        EXPECT_EQ(child->position(), at.presentation.localPos);
        ++sparkles;
    }
    // Five within 0.55 s means that sparkling repeats, at about one every 0.11 s or faster.
    EXPECT_GE(sparkles, 5);
    // Turned off before the rainbow goes, so that no more sparkles are asked for while it
    // disappears.
    RainbowViews::ins().sparkle(rainbow, false);

    bool ended = false;
    RainbowViews::ins().disappear(rainbow, [&] { ended = true; });
    game->wait(0.25);
    EXPECT_TRUE(ended);
    EXPECT_EQ(view->parent(), MapNode::ins().entityLayer0);
    EXPECT_TRUE(view->find("Shadow")->isActive());
    EXPECT_EQ(idleImages(MapNode::ins().effect, "EntityShadow"), 1);
}

TEST_F(SpecialViewsTest, AnAreaBlastADoubleAreaBlastAndAFullBlastShakeTheBoardBackToRest) {
    const std::vector<std::pair<const char*, std::function<void(Cell&)>>> blasts{
        {"area", [](Cell& at) { BombViews::ins().blast(SkillType::BombArea, at); }},
        {"full", [](Cell& at) { BombViews::ins().blast(SkillType::BombFull, at); }},
        {"double area", [](Cell& at) { BombPresentation::bombBomb(at); }},
    };
    Cell& at = cell(3, 3);
    for (const auto& [name, blast] : blasts) {
        SCOPED_TRACE(name);
        blast(at);
        game->wait(0.05);
        EXPECT_NE(MapNode::ins().bg->position(), Vec3(0));
        // Tiles and pieces must shift by the same amount, or the pieces would slide about on their
        // cells.
        EXPECT_EQ(MapNode::ins().entityRoot->position(), MapNode::ins().bg->position());
        game->wait(0.5);
        // Compared exactly, because the blasts follow each other on one board and a small leftover
        // would be carried into the next shake.
        EXPECT_EQ(MapNode::ins().bg->position(), Vec3(0));
        EXPECT_EQ(MapNode::ins().entityRoot->position(), Vec3(0));
    }
    // A line bomb's beams leave the board still.
    BombViews::ins().blast(SkillType::BombH, at);
    game->wait(0.05);
    EXPECT_EQ(MapNode::ins().bg->position(), Vec3(0));
}

TEST_F(SpecialViewsTest, ANewSpecialPlaysItsAppearanceAndALineBombFlashesAcrossItsLine) {
    Cell& at = cell(2, 2);
    Entity& column = drawn("BombV", SkillType::BombV, at);
    column.presentation.root->setActive(false);
    HitViews::ins().combine({&piece("Base_1", SkillType::Base, cell(2, 3))}, column, Vec2(at.presentation.localPos));
    EXPECT_EQ(state(column), "Appear");
    // Drawn over the piece that gathers into it.
    EXPECT_EQ(MapNode::ins().entityLayer0->children().back(), column.presentation.root);
    // The search asks for an active child, since a pooled flash may hang hidden under the same
    // name.
    NodeRef flash;
    for (const NodeRef& child : column.presentation.root->children())
        if (child->isActive() && child->name == "BombAppear") flash = child;
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->position(), Vec3(0));
    // The column's flash is turned a quarter so that it lies across the upright line.
    EXPECT_FLOAT_EQ(flash->rotation().z, 90);
}

TEST_F(SpecialViewsTest, AFlyerTakesOffInItsFlyingStateAndAnAreaBombItCarriesWakes) {
    Sound::ins().sound.Enabled = false;
    Entity& flyer = drawn("Gun", SkillType::Flyer, cell(0, 0));
    Entity& bomb = drawn("BombArea", SkillType::BombArea, cell(1, 0));
    Entity& target = piece("Base_3", SkillType::Base, cell(5, 0));
    // The views do not set this link here, so the test sets it as the rules would before the
    // flight starts.
    flyer.skill.carried = &bomb;
    FlyerViews::ins().handleCarried(flyer, bomb);
    EXPECT_EQ(state(bomb), "Activate");
    EXPECT_EQ(bomb.presentation.root->parent(), flyer.presentation.root->find("Carried"));
    game->wait(0.35);
    // The position is relative to the Carried node, so zero means that the bomb has glided fully
    // into its place on the flyer.
    EXPECT_LT(glm::length(bomb.presentation.root->position()), 0.01f);
    FlyerViews::ins().move(flyer, target, [] {});
    EXPECT_EQ(state(flyer), "Fly");

    // A flyer woken by a neighbour's take-off shows it too.
    Entity& woken = drawn("Gun", SkillType::Flyer, cell(2, 0));
    FlyerViews::ins().activate(woken);
    EXPECT_EQ(state(woken), "Activate");
    Sound::ins().sound.Enabled = true;
}

TEST_F(SpecialViewsTest, AFlyerStrikingTheFourCellsAroundItLiftsOffWithOneSound) {
    const HeardClips heard(Sound::ins().sound);
    // The limiter remembers clips played before. An entry left there could swallow the first sound
    // and make the count 0.
    Sound::ins().limit.data.clear();
    // No frame is run between the calls, so the four take-offs fall at the same moment, with
    // indices 0 to 3.
    for (int i = 0; i < 4; ++i) FlyerViews::ins().takeoff(cell(1 + i, 1), i);
    EXPECT_EQ(heard.times("Game/audio/sound/gun"), 1);
}
