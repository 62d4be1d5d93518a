/*
 * Makes the tips over furniture from their templates, puts them in the bubble layer and wires
 * their buttons. For each, create() builds the bubble and init() looks up its parts, and where a
 * show function exists it adds the bubble to the layer before placing it. An obstacle's offer is
 * remembered in the article's user data, and the entry has to go when the offer closes. Two tips
 * also work every frame: the income tip keeps itself in front, and the match-three tip keeps out
 * from under the HUD's columns.
 */
#include "GameSim/ui/bubbles/ArticleTips.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

#include "Common/account/Account.h"
#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/scene/SceneChange.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/management/articles/ArticleAnim.h"
#include "GameSim/management/building/Obstacles.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/progress/FuncEnabled.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/UiTextTip.h"
#include "GameSim/ui/boost/UiBoosts.h"
#include "GameSim/ui/hud/LevelEntry.h"
#include "GameSim/world/scene/View.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {
namespace {

constexpr float ObstacleOfferSeconds = 5;
/// Refusals stand this far above the bottom of the screen.
constexpr int RefusalDock = 300;
constexpr float RefusalSeconds = 1;
/// The power counts as nearly spent at this and below.
constexpr int AttractLow = 10;
/// The HUD's columns down the right-hand side, which draw over the bubble layer.
constexpr std::array HudColumns = {"Right", "Right2"};
/// Canvas units kept between a bubble and a HUD column.
constexpr float HudGap = 8;

/// Every tip with buttons of its own gives them the click sound.
NodeRef clicking(const NodeRef& node) {
    Common::ButtonClickSoundSetter::add(node);
    return node;
}

} // namespace

Ref<UiTipAutoIncome> UiTipAutoIncome::create() { return makeBubble<UiTipAutoIncome>("Game2/Ui/Tip/AutoIncome"); }

void UiTipAutoIncome::init(const NodeRef& node) {
    val = node->search("Frame")->get<Text>("Val");
    val->setText("0");
    btn = Ox::firstButton(clicking(node));
    runEveryFrame();
}

void UiTipAutoIncome::update(float /*seconds*/) {
    // Visitors' bubbles are put up over the queue at the desk as they speak, each above the ones before; the earnings
    // wait for the player's tap, so they stay above them all.
    root->moveToFront();
}

void UiTipAutoIncome::showIncome(int n) const {
    // Any amount shows the bubble, 0 included; hiding it is left to the caller.
    root->setActive(true);
    val->setText(n);
}

Ref<UiTipCustomerAttract> UiTipCustomerAttract::createAndShow(const Article& article) {
    // Left of the board, so that in the view the restaurant opens on it stays clear of the HUD's right-hand column.
    constexpr Vec2 OverBoard{-110, 120};
    // A second board gets the bubble that stands over the first, and its own article is not used.
    if (ins) return ins;
    // create() stores the new bubble in ins, which the next lines use.
    create();
    BubbleLayer::add(ins->root);
    BubbleLayer::placeOver(ins->root, article, OverBoard, false);
    return ins;
}

Ref<UiTipCustomerAttract> UiTipCustomerAttract::create() {
    ins = makeBubble<UiTipCustomerAttract>("Game2/Ui/Tip/Tip", "CustomerAttract");
    return ins;
}

void UiTipCustomerAttract::init(const NodeRef& node) {
    Ox::firstButton(clicking(node))->onClick.add([] { UiCustomerAttractPowerAdd::createAndShow(); });
    text = node->firstBelow<Text>();
    // The label stays blank until refresh() is called, which init() does not do.
    text->setText("");
    const NodeRef countdown = node->search("Cd");
    cd = countdown->firstBelow<Text>();
    countdown->setActive(false);
}

void UiTipCustomerAttract::refresh() const {
    // The low test comes first, so it wins where both hold: with a maximum of 10, a power of 10 is
    // red and not green. With a maximum of 100, 8 is red, 50 plain, and 100 or 120 green.
    const Common::CurrentMax& power = CustomerAttract::power;
    std::string_view form = "{0}/{1}";
    if (power.current <= AttractLow)
        form = "<color=red>{0}</color>/{1}";
    else if (power.current >= power.max)
        form = "<color=#00CF00>{0}</color>/{1}";
    // The form is chosen while running, so fmt cannot check it at compile time and needs
    // runtime(). Each form must keep to the same two arguments.
    text->setText(fmt::format(fmt::runtime(form), power.current, power.max));
}

Ref<UiTipMerge> UiTipMerge::create() { return makeBubble<UiTipMerge>("Game2/Ui/Tip/Tip", "FoodDevelop"); }

void UiTipMerge::show(const Article& article) {
    constexpr Vec2 OverTable{-25, 150};
    Ref<UiTipMerge> bubble = create();
    BubbleLayer::add(bubble->root);
    BubbleLayer::placeOver(bubble->root, article, OverTable, true);
}

void UiTipMerge::init(const NodeRef& node) {
    btn = Ox::firstButton(clicking(node));
    btn->onClick.add([this] { onClick(); });
}

void UiTipMerge::onClick() const {
    ViewPersist::save();
    Common::SceneChange::exe("GameMerge");
}

Ref<UiTipObstacleRemove> UiTipObstacleRemove::create() {
    return makeBubble<UiTipObstacleRemove>("Game2/Ui/Tip/ObstacleRemove");
}

Ref<UiTipObstacleRemove> UiTipObstacleRemove::createAndShow(const Ref<Article>& article) {
    constexpr Vec2 OverObstacle{0, 100};
    const std::string key(ArticleUserData::ObstacleRemoveUi);
    auto& userData = article->data.userData;
    // The article must already carry its obstacle config under this key: at() throws when it is
    // absent, and any_cast throws unless the stored type is exactly this pointer to const.
    const auto* cfg =
        std::any_cast<const CfgObstacle::CfgItem*>(userData.at(std::string(ArticleUserData::ObstacleCfg)));
    // Removes the remembered offer, so that the next call builds a new one. Erasing an absent key
    // does nothing, so it may run more than once.
    const auto forget = [article, key] {
        if (article) article->data.userData.erase(key);
    };

    Ref<UiTipObstacleRemove> offer;
    if (auto kept = userData.find(key); kept != userData.end())
        offer = std::any_cast<Ref<UiTipObstacleRemove>>(kept->second);
    if (offer) {
        // Stops the timer of the last showing. An offer shown again after 3 s then stands until 8
        // s, not 5.
        killTweens(offer->root);
    } else {
        offer = create();
        userData[key] = offer;
        BubbleLayer::add(offer->root);
        BubbleLayer::placeOver(offer->root, *article, OverObstacle, true);
        offer->costMoney->setText(cfg->costMoney);
        // The handlers are added only when the offer is built. A reused offer still has them, and
        // adding them again would run the clearing twice for one tap.
        offer->btnClose->onClick.add(forget);
        offer->btnOK->onClick.add([offer, article, forget] {
            // A refusal leaves the offer and its timer as they were, so the player can try again
            // while it stands.
            if (!ObstacleClear::exe(article)) {
                UiTextTip::createAndShow(UiMain::ins().root, Ox::StringTable::get("MoneyNotEnough"), RefusalSeconds)
                    .setDockBottom(RefusalDock);
                return;
            }
            offer->close();
            forget();
            effect(article);
            Sound::obstacleRemove();
        });
    }
    offer->show();
    after(offer->root, ObstacleOfferSeconds, [offer, forget] {
        offer->close();
        forget();
    });
    return offer;
}

void UiTipObstacleRemove::init(const NodeRef& node) {
    // Closing destroys the bubble, so whoever closes it must also drop the user data entry, or the
    // next createAndShow would take up a destroyed one.
    popup.Init(node).setDestroyIfClose();
    clicking(node);
    btnOK = node->get<Button>("btnOK");
    btnClose = node->get<Button>("btnClose");
    costMoney = node->get<Text>("Cost/Val");
}

void UiTipObstacleRemove::effect(const Ref<Article>& article) { ArticleEffect::appear(article); }

Ref<UiTipSign> UiTipSign::create() { return makeBubble<UiTipSign>("Game2/Ui/Tip/Sign"); }

void UiTipSign::init(const NodeRef& node) { btn = Ox::firstButton(clicking(node)); }

Ref<UiBubbleMatchThree> UiBubbleMatchThree::create() {
    ins = makeBubble<UiBubbleMatchThree>("Game2/Ui/Tip/MatchThree");
    ins->root->name = "MatchThree";
    return ins;
}

void UiBubbleMatchThree::show(const Article& article) {
    constexpr Vec2 OverCabinet{-27, 180};
    create();
    BubbleLayer::add(ins->root);
    BubbleLayer::placeOver(ins->root, article, OverCabinet, true);
    // Taken after the placing and before the first update, since update() begins by putting the
    // bubble back here.
    ins->home = ins->root->position();
    // Runs once at once, so that the bubble need not wait a frame to move clear of the HUD.
    ins->update(0);
}

void UiBubbleMatchThree::update(float /*seconds*/) {
    // Starting from home each time keeps the shifts from adding up, and brings the bubble back
    // once nothing covers its place.
    root->setPosition(home);
    const NodeRef hud = UiMain::ins().border.root;
    if (!hud) return;
    // If neither column is found this stays huge, and the shift to the left comes out as 0.
    float columnsLeft = std::numeric_limits<float>::max();
    for (const char* column : HudColumns)
        if (const NodeRef node = hud->find(column)) columnsLeft = std::min(columnsLeft, node->worldRect().min.x);
    const Rect frame = root->find("Frame")->worldRect();
    const Rect stamina = muscle->root->worldRect();
    // The frame and the stamina gauge are measured together, so the part that reaches further
    // decides on each side.
    const float left = std::min(frame.min.x, stamina.min.x);
    const float right = std::max(frame.max.x, stamina.max.x);
    const float screenRight = hud->worldRect().max.x;
    // Once its place has left the screen it goes right off it, rather than hang over whatever stands at the edge.
    const float shift = root->worldPosition().x < screenRight ? std::min(0.0f, columnsLeft - HudGap - right)
                                                              : std::max(0.0f, screenRight - left);
    // With a column starting at 900 and the bubble ending at 950, the shift is 900 - 8 - 950 =
    // -58; ending at 880 it would be +12, which is cut to 0. Off the screen, with the edge at 1000
    // and the bubble starting at 960, it is +40.
    if (shift == 0) return;
    // The shift is measured in world space but the position is set in the parent's, hence the
    // conversion. Only x is taken from it, so the height over the cabinet does not change.
    const Vec3 clear = root->parent()->toLocal(root->worldPosition() + Vec3(shift, 0, 0));
    root->setPosition(Vec3(clear.x, home.y, home.z));
}

void UiBubbleMatchThree::init(const NodeRef& node) {
    // The search begins at the frame and not at the whole bubble, so a button outside the frame is
    // not picked up.
    btn = Ox::firstButton(clicking(node)->find("Frame"));
    btn->onClick.add(onClick);
    muscle = std::make_unique<Common::UiMuscle>();
    muscle->init(node->find("Muscle"));
    runEveryFrame();
}

void UiBubbleMatchThree::onClick() {
    // While the feature is locked nothing is opened and the view is not saved.
    if (!FuncEnabledCheck::exe("MT")) return;
    LevelEntry::open(Common::Account::ins().progress.linear1.idx, LevelEntry::Award::None);
    ViewPersist::save();
}

} // namespace GameSim
