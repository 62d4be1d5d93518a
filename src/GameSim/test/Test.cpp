/*
 * Independent trials that share no state of their own. Some write their result to the log, while
 * others put a bubble, a popup, a cat or drawn obstacles into the running restaurant and need it
 * to be loaded.
 */
#include "GameSim/test/Test.h"

#include <pugixml.hpp>

#include <cmath>
#include <sstream>

#include "Engine/core/Log.h"
#include "Engine/tween/Tween.h"
#include "GameSim/ui/awards/UiAwardList.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/DebugDraw.h"
#include "GameSim/world/map/spare/OlderGrid.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/data/Unzip.h"

namespace GameSim::Test {

namespace {

constexpr float OldTileWidth = 100, OldTileHeight = 50;
/// The old map's rows counted down from its top, and its columns offset to stay positive.
constexpr float OldRows = 20, OldColumnOffset = 10;
constexpr float BubbleSeconds = 3;
constexpr const char* CatId = "Cat_001";

} // namespace

void exe() {}

void exe1() {
    PathDraw::init();
    DebugDraw::drawObstacle();
}

void exe2() {}
void exe3() {}
void exe4() {}
void exe5() {}
void test11() {}

void exe8() {
    [[maybe_unused]] const std::optional<std::string> archive = Ox::StreamingAssetReader::read("PersistentData.zip");
    [[maybe_unused]] const std::string marker = Ox::PathHelper::GetPersistentDataPath() + "user/update/unzip_flag.txt";
}

void exe22(Engine::Vec3 position) {
    // Position (200, 500) gives u = 2 and v = 20 - 10 = 10, so b = 2 and a = 18, logged as "2 ,
    // 18". The casts cut toward zero, so a result between -1 and 0 also becomes 0.
    const float u = position.x / OldTileWidth;
    const float v = OldRows - position.y / OldTileHeight;
    const int b = static_cast<int>(u + v - OldColumnOffset);
    const int a = static_cast<int>(v - u + OldColumnOffset);
    Engine::Log::info("{} , {}", b, a);
}

void exe33(float tileWidth, float tileHeight, Engine::Vec3 position) {
    // With 100 by 50 tiles, position (150, 100) gives row floor(2 - 1.5) = 0 and column floor(1.5
    // + 2) = 3. `floor` keeps tiles below zero apart from tile 0: -0.5 becomes -1.
    const auto row = static_cast<int>(std::floor(position.y / tileHeight - position.x / tileWidth));
    const auto column = static_cast<int>(std::floor(position.x / tileWidth + position.y / tileHeight));
    Engine::Log::info("{} , {}", row, column);
}

void test9() {
    const Engine::Ref<Role>& boss = RoleMgr::ins().boss;
    if (!boss) return;
    const Engine::Ref<UiBubbleRemind> bubble = UiBubbleRemindCtrl::exe(*boss);
    if (!bubble) return;
    const Engine::NodeRef view = bubble->node();
    // The callback holds the node by value, because it runs after this function has returned.
    Engine::after(view, BubbleSeconds, [view] { view->destroy(); });
}

void test10() {
    const Engine::Ref<UiGetAward> popup = UiGetAward::createAndShow();
    popup->award.refresh({Award{.awardType = AwardType::MtPropRollback, .n = 1}});
}

void testCat() {
    Role& cat = RolePool::ins().get(CatId);
    RoleMgr::ins().all.emplace_back(&cat);
    cat.presentation.root->setParent(WorldNode::ins().ground, Engine::Keep::Local);
    OcclusionCtrl::addRole(cat.presentation.root);
    cat.data.ai.enabled = true;
    cat.presentation.root->setPosition(Engine::Vec3(0));
}

void testXml() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Root");
    for (int i = 0; i < 2; ++i) root.append_child("name2").text().set("val");
    std::ostringstream text;
    // The document goes to a string first, so that it is logged as one message. pugixml writes an
    // XML declaration itself, since none was appended.
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    Engine::Log::info("{}", text.str());
}

} // namespace GameSim::Test
