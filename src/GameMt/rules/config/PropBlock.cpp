/*
 * Looks up each prop bar button's type in the level's blocked props and shows the entry found;
 * types without a button have no effect.
 */
#include "GameMt/rules/config/PropBlock.h"

#include "GameMt/rules/Param.h"
#include "GameMt/view/UiMain.h"

namespace GameMt {

void PropBlock::exe() {
    const auto& blocked = Param::ins().propBlock;
    for (Ui::UiPropButton* button : Ui::UiMain::ins().propButtons)
        if (const auto entry = blocked.find(button->propType()); entry != blocked.end())
            button->showBlockade(entry->second);
}

} // namespace GameMt
