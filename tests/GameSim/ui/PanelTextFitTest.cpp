// The panels of the restaurant and of a level, in both languages: a text that has to shrink far to fit its box is
// one that a player cannot read, and most often a longer English name than the box was drawn for.
#include "Engine/platform/Prefs.h"
#include "Engine/scene/Node.h"
#include "Engine/text/TextLayout.h"
#include "Engine/ui/Text.h"

#include "support/GameTest.h"

using namespace Engine;

namespace {

/// The least share of its own size that a text may be shrunk to.
constexpr float MinShare = 0.7f;

struct Panel {
    std::string_view name;
    /// Opens it, from the restaurant with nothing open.
    std::string_view open;
    std::string_view close;
    /// Then taps the card of this many-th of these nodes, when given, and waits for the second popup.
    std::string_view card = {};
    int cardIndex = 0;
    std::string_view cardShown = {};
};

// Each panel at the state the fixture leaves it, with the detail cards that hold the longest names.
const Panel Panels[] = {
    {"shop", "tap Border/Bottom/btnArticle\nuntil BuildList/btnClose", "tap BuildList/btnClose\ngone BuildList"},
    {"build confirmation",
     "tap Border/Bottom/btnArticle\nuntil BuildList/btnClose\ntap List_Hall&DineTable_002/Item0/Click\n"
     "until BuildComfirm/BtnList/btnOK\nwait 1",
     "tap BuildComfirm/BtnList/btnCancel\ngone BuildComfirm\ntap BuildList/btnClose\ngone BuildList"},
    {"menu", "tap Border/Bottom/btnMenu\nuntil FoodList/btnClose\ntap Item3/Click\nuntil FoodDetail/btnClose",
     "tap FoodDetail/btnClose\ngone FoodDetail\ntap FoodList/btnClose\ngone FoodList"},
    {"staff", "tap Border/Bottom/btnEmployee\nuntil Employee/btnClose", "tap Employee/btnClose\ngone Employee"},
    {"guests", "tap Border/Right/btnHandbook\nuntil Handbook/btnClose", "tap Handbook/btnClose\ngone Handbook"},
    // The fitness coach, whose favourite dishes have the longest names.
    {"guest", "tap Border/Right/btnHandbook\nuntil Handbook/btnClose",
     "tap Detail/btnClose\nwait 0.5\ntap Handbook/btnClose\ngone Handbook", "Handbook/sv/Viewport/Content/Item", 4,
     "Handbook/Detail/Info2"},
    {"tasks", "tap Border/Bottom/btnTask\nuntil Task/btnClose", "tap Task/btnClose\ngone Task"},
    {"goals", "tap Border/Bottom/btnTask\nuntil Task/btnClose\ntap Task/TabHeader/btn1",
     "tap Task/btnClose\ngone Task"},
    {"store grade", "tap Border/Top/StoreGrade\nuntil StoreGradeDetail/btnClose",
     "tap StoreGradeDetail/btnClose\ngone StoreGradeDetail"},
    {"sign-in", "tap Border/Right2/btnSign\nuntil Sign/btnClose", "tap Sign/btnClose\ngone Sign"},
    {"wheel", "tap Border/Right2/btnLottery\nuntil Lottery/btnClose", "tap Lottery/btnClose\ngone Lottery"},
    {"gift", "tap Border/Right2/btnGift\nuntil GiftDialog/btnClose", "tap GiftDialog/btnClose\ngone GiftDialog"},
    {"help", "tap Border/Top/btnHelp\nuntil Help/btnOK", "tap Help/btnOK\ngone Help/btnOK"},
    {"settings", "tap Border/Top/btnSettings\nuntil Settings/btnClose", "tap Settings/btnClose\ngone Settings"},
};

/// The visible texts under `root` that had to shrink below `MinShare`, with the size they came to.
std::vector<std::string> crampedTexts(const NodeRef& root) {
    std::vector<std::string> cramped;
    std::function<void(const NodeRef&, const std::string&)> visit = [&](const NodeRef& node, const std::string& path) {
        if (!node->isActive()) return;
        const std::string here = path + "/" + node->name;
        if (const Ref<Text> text = node->tryGet<Text>(); text && text->shrink && !text->text().empty()) {
            const Vec2 box = node->size();
            if (box.x > 0 && box.y > 0) {
                const TextLayout laid(text->text(), {.fontSize = text->fontSize,
                                                     .box = box,
                                                     .lineSpacing = text->lineSpacing,
                                                     .wrap = text->wrap,
                                                     .shrink = true,
                                                     .rich = text->rich,
                                                     .bold = text->bold});
                if (laid.fontSize < text->fontSize * MinShare)
                    cramped.push_back(here + " \"" + text->text() + "\" at " + std::to_string(laid.fontSize) + " of " +
                                      std::to_string(text->fontSize));
            }
        }
        for (const NodeRef& child : node->children()) visit(child, here);
    };
    visit(root, "");
    return cramped;
}

class PanelTextFitTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void expectReadable(std::string_view what) const {
        game->wait(0.6);
        for (const std::string& text : crampedTexts(game->find("Canvas"))) ADD_FAILURE() << what << ": " << text;
    }
};

/// The first move of the test levels wins one and spends the last move of the other.
constexpr std::string_view FirstMove = "until Board/bg/Tile2\nwait 3\nswap 4 4 4 3";

} // namespace

TEST_P(PanelTextFitTest, NoTextOfAPanelShrinksPastReading) {
    useFixture("later");
    Prefs::setString("Lang", GetParam());
    start().run(
        "until PrivacyPolicyAgree\ntap PrivacyPolicyAgree/Box\ntap btnStart\nscene GameSim\n"
        "until Border/Bottom/btnArticle\nwait 1");
    for (const Panel& panel : Panels) {
        game->run(panel.open, panel.name);
        if (!panel.card.empty()) {
            game->tap(game->findAll(panel.card).at(panel.cardIndex));
            game->run("until " + std::string(panel.cardShown), panel.name);
        }
        expectReadable(panel.name);
        game->run(panel.close, panel.name);
    }
}

TEST_P(PanelTextFitTest, NeitherTheOfferOfMovesNorTheLossShrinksPastReading) {
    Prefs::setString("Lang", GetParam());
    start("Game", "../level_test/lose").run(std::string(FirstMove) + "\nuntil AddSteps/BtnList/btnOK 10");
    expectReadable("the offer of moves");
    game->run("tap AddSteps/btnClose\nuntil Lose/BtnList/btnRestart");
    expectReadable("the loss");
}

TEST_P(PanelTextFitTest, TheWinShrinksNothingPastReading) {
    Prefs::setString("Lang", GetParam());
    start("Game", "../level_test/win").run(std::string(FirstMove) + "\nuntil CongratsPass/Click 40\nwait 2");
    expectReadable("the win");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PanelTextFitTest, testing::Values("Chinese", "English"));
