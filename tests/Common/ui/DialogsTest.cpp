/*
 * Checks the dialog boxes: where they are parented, when they close, how they appear and which
 * language they use. A box without a parent given goes to the popup layer, or to the canvas if
 * there is no living one. Tapping a button closes the box and then runs the caller's listeners,
 * while the objects themselves last until a later frame. The references used here don't keep a box
 * alive, so they turn false when it goes.
 */
#include "Common/ui/Dialogs.h"

#include <gtest/gtest.h>

#include "Common/config/StringTables.h"
#include "Common/scene/SceneLayers.h"
#include "Common/services/AdDialog.h"
#include "Ox/data/Unzip.h"
#include "Ox/text/StringTable.h"
#include "support/GameTest.h"

using namespace Common;
using namespace Engine;

namespace {

/// Long enough for a box to pop in.
constexpr double Settle = 0.5;

class DialogsTest : public GameTest {
protected:
    // The boxes' titles and buttons are string keys, which the start-up's string tables give texts.
    void SetUp() override {
        start("Kit");
        Ox::UnzipStreamingToPersistent{}.Exe();
        CfgStringTableLoader::exe();
    }
    // The popup layer is shared by all scenes and outlives a test, so it is cleared for the next
    // one.
    void TearDown() override { SceneLayers::setPopupLayer({}); }

    // Taps only after the box has had time to pop in, so the button has reached its final place.
    void tapSettled(const Ref<Button>& button) {
        game->wait(Settle);
        game->tap(button->node());
    }
};

} // namespace

TEST_F(DialogsTest, EveryButtonClosesTheBoxBeforeTheCallersListenerRuns) {
    for (const char* name : {"btnOK", "btnCancel", "btnClose"}) {
        SCOPED_TRACE(name);
        const Ref<UiDialogOKCancel> box = UiDialogOKCancel::create(SceneLayers::canvas(), "拆掉这张桌子？");
        EXPECT_EQ(box->text->text(), "拆掉这张桌子？");
        const Ref<Button> button = box->root->search(name)->get<Button>();
        int heard = 0;
        // This listener is added after the box was created and still finds the root marked as
        // destroyed. The box object can be read here because its removal is completed only by the
        // frame run below.
        button->onClick.add([&] {
            EXPECT_TRUE(box->root->isDestroyed()) << "the box closes first";
            ++heard;
        });
        tapSettled(button);
        EXPECT_EQ(heard, 1);
        game->frame();
        EXPECT_FALSE(box) << "closing destroys the box";
    }
}

TEST_F(DialogsTest, AListenerMayDestroyTheBoxItself) {
    const Ref<UiDialog> box = UiDialog::createAndShow(SceneLayers::canvas(), "已满");
    int later = 0;
    // The first listener destroys the node that holds the button being clicked. The second must
    // still be called, so the click can't depend on that node staying attached.
    box->btnOK->onClick.add([&] { box->root->detachAndDestroy(); });
    box->btnOK->onClick.add([&] { ++later; });
    tapSettled(box->btnOK);
    EXPECT_EQ(later, 1);
    game->frame();
    EXPECT_FALSE(box);
}

TEST_F(DialogsTest, TheMessageBoxGoesToThePopupLayerWhileItLives) {
    const NodeRef canvas = SceneLayers::canvas();
    // With no popup layer set, the canvas takes the box.
    EXPECT_EQ(UiDialog::createAndShow("金币不足")->root->parent(), canvas);

    const NodeRef layer = Node::create("Popups", canvas);
    SceneLayers::setPopupLayer(layer);
    const Ref<UiDialog> box = UiDialog::createAndShow("金币不足");
    EXPECT_EQ(box->root->parent(), layer);
    EXPECT_EQ(box->text->text(), "金币不足");
    game->wait(Settle);
    EXPECT_TRUE(box->root->isShown());
    EXPECT_EQ(box->root->scale(), Vec3(1));

    // The destroyed layer is still the one registered, so the next box has to notice that it is
    // dead and fall back to the canvas.
    layer->destroy();
    game->frame();
    EXPECT_EQ(UiDialog::createAndShow("金币不足")->root->parent(), canvas);
}

TEST_F(DialogsTest, ABoxMadeWithoutShowingIsActiveAndUnparented) {
    // Such a box has no parent, so the caller has to place it, as the language test does with its
    // description.
    for (const NodeRef& root : {UiDialog::create()->root, UIDescription::create()->root}) {
        EXPECT_FALSE(root->parent());
        EXPECT_TRUE(root->isActive());
        EXPECT_TRUE(root->isShown());
    }
}

TEST_F(DialogsTest, AnAdvertsRefusalStandsUnderTheCanvasWithoutPoppingIn) {
    AdDialog::open("需要完整看完广告");
    // A new child goes to the end, so the last one is the box just opened.
    const NodeRef box = SceneLayers::canvas()->child(SceneLayers::canvas()->childCount() - 1);
    EXPECT_EQ(box->name, "Dialog");
    EXPECT_EQ(box->get<Text>("Text")->text(), "需要完整看完广告");
    // No frame has run since the box opened, so full size and full opacity must hold at once. The
    // message box, by contrast, is given time to settle first.
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(box->scale(), Vec3(1));
    EXPECT_EQ(box->alpha, 1);
    game->wait(Settle);
    game->tap(box->find("btnOK"));
    game->frame();
    EXPECT_FALSE(box);
}

TEST_F(DialogsTest, TheBoxesSpeakThePlayersLanguage) {
    // The language is switched before any box is built, so their string keys are looked up in the
    // English table.
    Ox::StringTable::setCurrentTableName("English");
    const Ref<UiDialogOKCancel> box = UiDialogOKCancel::create(SceneLayers::canvas(), "Sell the oven?");
    const Ref<UiDialog> notice = UiDialog::createAndShow(SceneLayers::canvas(), "The oven is hot.");
    const Ref<UIDescription> tip = UIDescription::create();
    // The description is created without a parent and has to be in the scene before the frame
    // runs.
    tip->root->setParent(SceneLayers::canvas());
    game->frame();
    EXPECT_EQ(box->root->get<Text>("Title")->text(), "Please confirm");
    EXPECT_EQ(box->btnOK->node()->get<Text>("Text")->text(), "OK");
    EXPECT_EQ(box->btnCancel->node()->get<Text>("Text")->text(), "Cancel");
    EXPECT_EQ(notice->root->get<Text>("Title")->text(), "Notice");
    EXPECT_EQ(notice->btnOK->node()->get<Text>("Text")->text(), "OK");
    EXPECT_EQ(tip->root->get<Text>("Title")->text(), "Details");
}
