#include "GameMerge/MergeUiTest.h"

#include "GameMerge/board/EntityStringHelper.h"
#include "GameMerge/config/CfgEntity.h"
#include "Ox/text/StringTable.h"

namespace {
/// Long enough for a move, a merge's pop or a spring back.
constexpr double Settle = 0.5;
} // namespace

void MergeUiTest::enter() {
    MergeTest::enter();
    // The tests' items have no texts in the shipped tables: each is named by its id.
    for (auto& [language, texts] : Ox::StringTable::data())
        for (const auto& [id, row] : GameMerge::CfgEntity::data) {
            texts.try_emplace("GameMerge_EntityName#" + id, id);
            texts.try_emplace("GameMerge_EntityDescr#" + id, "about " + id);
            texts.try_emplace("GameMerge_MergeLine#" + GameMerge::EntityStringHelper::mergeLineKey(id), "line");
        }
}

void MergeUiTest::enterEmpty() {
    writeData("user/merge_map.xml", "<Root/>");
    enter();
}

Engine::Vec2 MergeUiTest::center(Engine::Vec2i cell) const { return *bot.cellCenter(cell); }

void MergeUiTest::dragCell(Engine::Vec2i from, Engine::Vec2i to) {
    game->drag(center(from), center(to));
    game->wait(Settle);
}

void MergeUiTest::tapCell(Engine::Vec2i cell) {
    game->tap(center(cell));
    game->wait(Settle);
}

void MergeUiTest::tapTwice(Engine::Vec2i cell) {
    tapCell(cell);
    tapCell(cell);
}
