/*
 * Plays conversations in the "Talk" scene and checks the window, its callbacks and the
 * letter-by-letter text. Dialogue::exe() opens a window for a group of lines; each click moves on
 * a line and reports the line left behind, and the end is reported once, whether by the last click
 * or by a skip. One test drives showItem() directly to look at portraits and names, and the last
 * one follows a text from frame to frame.
 */
#include <gmock/gmock.h>

#include "Common/dialogue/Dialogue.h"
#include "Engine/audio/Audio.h"
#include "Ox/audio/Audio2.h"
#include "support/GameTest.h"

using namespace Engine;
using Home::UiDialogue;
using Item = Common::CfgDialogue::Item;
using testing::ElementsAre;

namespace {

// The parts are the text, the speaker's string key, the portrait's path and the side.
const Item WaiterLeft{"早上好！", "Speaker#Maple", "Common/Avatar/Waiter", "l"};
const Item ChefRight{"烤箱热好了。", "Speaker#Chef", "Common/Avatar/Chef", "r"};

/// The developer scene for conversations, whose start reads the string table.
class DialogueTest : public GameTest {
protected:
    DialogueTest() {
        start("Talk");
        // Three lines that change sides twice, so every tap but the last brings a different text.
        Common::CfgDialogue::ins().data["Three"] = {WaiterLeft, ChefRight, WaiterLeft};
    }

    Ref<UiDialogue> play() {
        return Home::Dialogue::exe(
            "Three", [this] { ++completions; }, [this](int line) { steps.push_back(line); });
    }

    int completions = 0;
    std::vector<int> steps;
};

/// The names of the active portraits on one side.
std::vector<std::string> shown(const NodeRef& side) {
    std::vector<std::string> names;
    // Portraits of earlier speakers stay as children and are only switched off, so inactive ones
    // are left out.
    for (const NodeRef& portrait : side->children())
        if (portrait->isActive()) names.push_back(portrait->name);
    return names;
}

bool clickSounds() {
    // Without a sound root nothing can be playing, so the answer is no rather than a null access.
    if (!Ox::Audio2::ManagerNode::RootSound) return false;
    for (const Ref<AudioSource>& source : Ox::Audio2::ManagerNode::RootSound->allBelow<AudioSource>())
        if (source->isPlaying() && source->clip->name() == "Common/Audio/Sound/btn_click") return true;
    return false;
}

} // namespace

TEST_F(DialogueTest, EachTapShowsTheNextLineAndTheLastEndsTheTalkOnce) {
    const Ref<UiDialogue> window = play();
    const NodeRef root = window->root;
    const Ref<Text> text = root->get<Text>("TextArea/Text");
    EXPECT_EQ(text->text(), WaiterLeft.str);
    EXPECT_EQ(window->state, UiDialogue::State::ShowCompleted);

    game->tap(root->find("Click"));
    EXPECT_EQ(text->text(), ChefRight.str);
    EXPECT_TRUE(clickSounds());
    game->tap(root->find("Click"));
    EXPECT_EQ(completions, 0);
    game->tap(root->find("Click"));
    EXPECT_EQ(completions, 1);
    // Each tap reports the index of the line it leaves, so the tap that ends the talk still
    // reports 2.
    EXPECT_THAT(steps, ElementsAre(0, 1, 2));

    game->frame();
    // A frame after the end the window's nodes are destroyed, and the reference reads as false.
    EXPECT_FALSE(root);
}

TEST_F(DialogueTest, SkippingEndsTheTalkOnceWithNoLineClickedPast) {
    const Ref<UiDialogue> window = play();
    // Taps on the skip and on the window in one frame, before the window goes.
    window->btnSkip->click();
    // The window still exists at this point, so a click after the skip must neither report a step
    // nor end the talk again.
    window->root->get<Button>("Click")->click();
    window->btnSkip->click();
    game->frame();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(window);
}

TEST_F(DialogueTest, AWindowWithoutStepsStillGoesLineByLine) {
    // The step callback may be left out; the clicks must not depend on it.
    const Ref<UiDialogue> window = Home::Dialogue::exe("Three", [this] { ++completions; });
    for (int tap = 0; tap < 3; ++tap) window->root->get<Button>("Click")->click();
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogueTest, SpeakersStandOnTheirSideAndKeepTheirPortraits) {
    const Ref<UiDialogue> window = UiDialogue::create();
    window->root->setParent(Scenes::find("Canvas"));
    const NodeRef left = window->root->find("Role/Left"), right = window->root->find("Role/Right");
    const NodeRef leftName = window->root->find("Name/Left"), rightName = window->root->find("Name/Right");
    struct Case {
        Item line;
        std::vector<std::string> left, right;
        bool nameOnLeft;
    };
    const Case cases[] = {
        {WaiterLeft, {"Common_Avatar_Waiter"}, {}, true},
        {{"又是我。", "Speaker#Maple", "Common/Avatar/Waiter", "Left"}, {"Common_Avatar_Waiter"}, {}, true},
        {ChefRight, {}, {"Common_Avatar_Chef"}, false},
        {{"在中间。", "Speaker#Chef", "Common/Avatar/Girl", "m"}, {}, {"Common_Avatar_Girl"}, false},
        {{"看不见我。", "Speaker#Maple", "", "L"}, {}, {}, true},
    };
    for (const Case& c : cases) {
        window->showItem(c.line);
        EXPECT_EQ(shown(left), c.left) << c.line.str;
        EXPECT_EQ(shown(right), c.right) << c.line.str;
        EXPECT_EQ(leftName->isActive(), c.nameOnLeft) << c.line.str;
        // Exactly one of the two names is active.
        EXPECT_NE(rightName->isActive(), c.nameOnLeft) << c.line.str;
    }
    // One copy of each portrait, made at its first line.
    EXPECT_EQ(left->childCount(), 1);
    // Chef and Girl on the right; the left has just Waiter, though he speaks there twice.
    EXPECT_EQ(right->childCount(), 2);
    EXPECT_EQ(window->root->get<Text>("Name/Left/Val")->text(), "小枫");
}

TEST_F(DialogueTest, AGroupWithoutLinesCannotBePlayed) {
    Common::CfgDialogue::ins().data["Empty"] = {};
    // An unknown group and a known one without lines fail alike, before any window is of use.
    EXPECT_THROW(Home::Dialogue::exe("Missing"), std::runtime_error);
    EXPECT_THROW(Home::Dialogue::exe("Empty"), std::runtime_error);
}

TEST_F(DialogueTest, LetterByLetterTypesWholeCharacters) {
    const Ref<Text> text = Scenes::find("Canvas/Bench/Status")->get<Text>();
    text->setText("旧");
    bool typed = false;
    Home::StringDisplayLetterByLetter::show(text, "你好!", [&] { typed = true; });
    // The old text stays through the first frame.
    game->frame();
    EXPECT_EQ(text->text(), "旧");
    std::vector<std::string> seen;
    // The bound of 600 frames ends the loop if the callback never comes.
    for (int frame = 0; !typed && frame < 600; ++frame) {
        game->frame();
        // Notes the text only when it changes, since one letter may stay for several frames.
        if (seen.empty() || seen.back() != text->text()) seen.push_back(text->text());
    }
    // The two Chinese characters take three bytes each in UTF-8, so stepping by bytes would show
    // broken characters in between.
    EXPECT_THAT(seen, ElementsAre("你", "你好", "你好!"));
}
