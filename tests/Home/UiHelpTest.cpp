/*
 * Shows the help popup under a test canvas with its own Chinese string table, then presses its
 * button. The table must be merged and chosen before the popup is created, since the title is
 * checked against it.
 */
#include <gmock/gmock.h>

#include "Engine/audio/Audio.h"
#include "Home/UiHelp.h"
#include "Ox/Components.h"
#include "Ox/audio/Audio2.h"
#include "Ox/text/StringTable.h"
#include "support/UiTest.h"

using namespace Engine;

TEST_F(UiTest, TheHelpPopupClicksAndItsButtonClosesItForGood) {
    Ox::registerOxComponents();
    Ox::StringTable::merge({{"Chinese",
                             {{"Help#Title", "帮助"},
                              {"Help#Restaurant", "接待"},
                              {"Help#Levels", "交换"},
                              {"Help#Merge", "合成"},
                              {"Ui#OK", "确定"}}}},
                           "help test");
    Ox::StringTable::setCurrentTableName("Chinese");
    const NodeRef canvas = build("");
    const Ref<Home::UiHelp> help = Home::UiHelp::create();
    help->root->setParent(canvas);
    help->show();
    runFor(1);
    EXPECT_EQ(help->root->get<Text>("Title")->text(), "帮助");

    // The click is looked for right after the tap, while its source still plays; a second later
    // the popup must be gone.
    tap(help->root->find("btnOK"));
    bool clicked = false;
    for (const Ref<AudioSource>& source : Ox::Audio2::ManagerNode::RootSound->allBelow<AudioSource>())
        clicked |= source->isPlaying() && source->clip->name() == "Common/Audio/Sound/btn_click";
    EXPECT_TRUE(clicked);
    runFor(1);
    // The reference is const and never reassigned, so it can turn false only because the popup
    // itself was destroyed, not just hidden.
    EXPECT_FALSE(help);
}
