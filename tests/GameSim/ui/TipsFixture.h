// A corner of the bistro with a few pieces of furniture and people under the HUD, and no bubble up yet.
#pragma once

#include <string_view>

#include "GameSim/management/articles/Article.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/roles/RoleMgr.h"

#include "support/GameTest.h"

// Ships a small scene made for the tests, starts it, and then hands out the people and furniture
// that stand in it. enter() must run first, because both lookups read lists the running game
// shares and find nothing to return before the scene has filled them. A failed lookup throws, so a
// test stops there instead of going on with a null.
class TipsTest : public GameTest {
protected:
    void enter() {
        ship("scenes/TipsTest.xml", R"(<scene>
  <canvas name="Canvas">
    <node name="World" pos="0,-250">
      <TipsScene showAll="false"
                 articles="Roaster_001@-150,620 FoodWorktop_001@60,600 DisplayBoard_001@-260,150 Crate_001@0,0
                           MatchThreeEntry@-250,-20"
                 roles="Female_002@-200,300 Male_003@0,320 Waiter_Female_001@150,430 Cat_001@-120,150"/>
      <node name="Floor"><node name="1"/><node name="2"/><node name="3"/></node>
      <node name="Ground" sortByZ="true"/>
    </node>
    <node name="Ui" stretch="0">
      <node name="Interactive" pos="0,-250"/>
      <node name="Bubble" pos="0,-250"/>
      <include src="templates/Game2/Ui/Border" name="Border"/>
      <include src="templates/Game2/Ui/ClickAnim" name="ClickAnim"/>
    </node>
  </canvas>
</scene>)");
        start("TipsTest").wait(0.1);
    }

    // The index is a place in the list of all roles, not an id, and at() throws past the end.
    static GameSim::Role& role(size_t index) { return *GameSim::RoleMgr::ins().all.at(index); }

    // The first article in list order whose id begins with the prefix wins, so a prefix that two
    // share gives the earlier one.
    static GameSim::Article& article(std::string_view prefix) {
        for (const Engine::Ref<GameSim::Article>& placed : GameSim::ArticleMgr::data)
            if (placed->data.id.starts_with(prefix)) return *placed;
        throw std::runtime_error("no such article");
    }
};
