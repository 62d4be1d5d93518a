// A board scene with its layers, and pieces and cells made by hand, for the special pieces' views.
#pragma once

#include <deque>
#include <string>

#include "Engine/scene/Scenes.h"
#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/ImageCache.h"
#include "GameMt/view/Prefab.h"
#include "GameMt/view/special/SpecialViews.h"
#include "support/GameTest.h"

// Loads a bare board scene, binds the special pieces' views to it and lets a test place cells and
// pieces by hand. The cells are not entered in Map, and a piece knows its cell while the cell's
// own entity is left unset, so the tests call the views directly instead of playing moves. The
// destructor empties the caches.
class SpecialTestBoard : public GameTest {
protected:
    SpecialTestBoard() {
        ship("scenes/Board.xml", R"(<scene><canvas name="Canvas"><node name="World"><node name="Board">
            <node name="bg"/><node name="EffectFloor"/><node name="Entity"><node name="0"/></node>
            <node name="Hint"/><node name="Effect"/><node name="Effect2"/>
          </node></node></canvas></scene>)");
        start("Board");
        GameMt::MapNodeInit::exe();
        GameMt::Prefab::ins().init();
        // The layers are read from MapNode, so MapNodeInit must have run on the started scene.
        GameMt::EffectEmitter::parent = GameMt::MapNode::ins().effect;
        GameMt::SpecialViews::bind();
    }
    ~SpecialTestBoard() override {
        // The caches are singletons that outlive the scene. Emptied here, they hand no view of
        // this scene to the next test, and its pool counts start from zero.
        GameMt::SpecialViews::clear();
        GameMt::EffectCache::ins().clear();
        GameMt::ImageCache::ins().clear();
        GameMt::EntityCache::ins().clear();
    }

    /// A cell of the board at column x, row y, with a tile unless told otherwise.
    GameMt::Cell& cell(int x, int y, bool tile = true) {
        GameMt::Cell& made = cells.emplace_back();
        made.coord = {x, y};
        made.presentation.localPos = Engine::Vec3(GameMt::MapCoordCalc::toPos(made.coord), 0);
        // Without a tile the root stays empty, which is how a test makes a place off the board.
        if (tile) made.presentation.root = Engine::Node::create("Tile", GameMt::MapNode::ins().bg);
        return made;
    }
    /// A piece of the kind, drawn by its icon, standing on `at`.
    GameMt::Entity& piece(const std::string& kind, GameMt::SkillType skill, GameMt::Cell& at) {
        GameMt::Entity& made = pieces.emplace_back();
        made.kindId = kind;
        made.skill.type = skill;
        made.cell = &at;
        const Engine::NodeRef view = Engine::Node::create(kind, GameMt::MapNode::ins().entityLayer0);
        const auto image = view->add<Engine::Image>();
        image->setSprite("Game/Entity/Icon/" + kind);
        view->setSize({78, 78});
        Engine::Node::create("Shadow", view);
        Engine::Node::create("Carried", view);
        view->setPosition(at.presentation.localPos);
        made.presentation.root = view;
        return made;
    }

    // Tests keep references to these, and pieces point to their cells. A deque leaves its elements
    // in place when it grows at the end; a vector could move them.
    std::deque<GameMt::Cell> cells;
    std::deque<GameMt::Entity> pieces;
};
