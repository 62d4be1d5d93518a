#include "GameSim/management/guide/Guides.h"

#include <functional>
#include <map>

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/progress/FuncEnabled.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/story/NarrateCfgParser.h"
#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/guide/ClickUiFlow.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/View.h"

namespace GameSim {
namespace {

/// The view pans to a taught article in this long.
constexpr float LookSeconds = 1;

void done(const char* id) {
    Player::ins().guide.insert(id);
    PlayerPersist::save();
}

/// Played as a list: a story the table lacks plays nothing, and `next` follows at once.
void storyList(const std::string& id, Action next) { NarrateExe::exe(NarrateCfgParser::parse(id), std::move(next)); }

/// Played by id: a story the table lacks stops the tutorial there.
void storyById(const std::string& id, Action next) { NarrateExe::exe(id, std::move(next)); }

void clickPath(std::vector<std::string> paths, Action next = {}) {
    ClickUiFlow::ins().exe(std::move(paths), std::move(next));
}

/// Pans to the placed article of that scene name and leads the taps from its bubble. The path starts with the pan,
/// so that no panel can be opened over the bubble while the view moves: the path lights the bubble once it rests.
void lookAndClick(const std::string& articleName, std::vector<std::string> paths, const char* id) {
    for (const Ref<Article>& article : ArticleMgr::data) {
        if (!article || article->presentation.root->name != articleName) continue;
        Look::exeWithDuration(article->presentation.root->position(), LookSeconds);
        clickPath(std::move(paths), [id] { done(id); });
        return;
    }
    Log::warning("引导找不到物件 {}", articleName);
}

} // namespace

namespace GuideFirst {

void exe() {
    if (Player::ins().guide.contains(Id)) {
        complete();
        return;
    }
    DefualtEnv::setup();
    // A new game starts with coins of its own, which the HUD shows from the first frame.
    if (UiMain::ins().border.money.root) UiMain::ins().border.money.refresh();
    // Left alone by the staff's tick for the rest of the visit: only the story moves the boss.
    if (const Ref<Role> boss = RoleMgr::ins().boss) boss->data.ai.type = AiType::None;
    storyById("First_001", [] { buildTable001(part2); });
}

void complete() {
    if (const Action action = onComplete) action();
}

void part2() {
    storyById("First_003", [] {
        buildKitchen001([] {
            storyById("First_004", [] {
                done(Id);
                complete();
            });
        });
    });
}

void buildTable001(Action next) {
    clickPath({"Border/Bottom/btnArticle", "BuildList/sv/Viewport/Content/List_Hall&DineTable_001/Item0",
               "BuildComfirm/BtnList/btnOK"},
              std::move(next));
}

void buildKitchen001(Action next) {
    clickPath({"Border/Bottom/btnArticle", "BuildList/TabHeader/btn2",
               "BuildList/sv/Viewport/Content/List_Kitchen&Roaster_001/Item0", "BuildComfirm/BtnList/btnOK"},
              std::move(next));
}

} // namespace GuideFirst

namespace GuideMt {

void exe() { onClick(); }

void onClick() { storyList("MT_001", uiGuide); }

void uiGuide() { lookAndClick("Article#MatchThreeEntry", {"Bubble/MatchThree/Frame", "EnterLevel/btnEnter"}, Id); }

} // namespace GuideMt

namespace GuideMerge {

void exe() { onClick(); }

void onClick() { storyList("Merge_001", uiGuide); }

void uiGuide() { lookAndClick("Article#FoodDevelop", {"Bubble/FoodDevelop/Frame"}, Id); }

} // namespace GuideMerge

namespace GuideMenu {

void exe() { storyList("GuideMenuBtn", uiGuide); }

void uiGuide() { clickPath({"Border/Bottom/btnMenu", "FoodList/sv/Viewport/Content/Item3", "FoodDetail/btnOK"}); }

} // namespace GuideMenu

namespace GuideEmployee {

void exe() { storyById("RemindEmployee", uiGuide); }

void uiGuide() { clickPath({"Border/Bottom/btnEmployee"}); }

} // namespace GuideEmployee

namespace GuideHandbookCustomer {

void exe() { storyList("HandbookCustomer", uiGuide); }

void uiGuide() { clickPath({"Border/Right/btnHandbook"}); }

} // namespace GuideHandbookCustomer

namespace GuideLottery {

bool exe() {
    if (!FuncEnabledCheck::test(Id) || Player::ins().guide.contains(Id)) return false;
    done(Id);
    storyById("GuideLottery", uiGuide);
    return true;
}

void uiGuide() { clickPath({"Border/Right2/btnLottery"}); }

} // namespace GuideLottery

namespace GuideCustomerAttract {

void exe() { storyById("GuideCustomerAttract", {}); }

} // namespace GuideCustomerAttract

namespace GuideStart {

namespace {

const std::map<std::string, std::function<void()>, std::less<>>& byId() {
    static const std::map<std::string, std::function<void()>, std::less<>> guides = {
        {"HandbookCustomer", GuideHandbookCustomer::exe},
        {"Merge", GuideMerge::exe},
        {"MT", GuideMt::exe},
        {"Employee", GuideEmployee::exe},
        {"CustomerAttract", GuideCustomerAttract::exe},
        {"Menu", GuideMenu::exe},
        {"Lottery", [] { GuideLottery::exe(); }},
    };
    return guides;
}

} // namespace

void exe(const std::string& guideId) {
    if (auto guide = byId().find(guideId); guide != byId().end()) guide->second();
}

bool has(std::string_view guideId) { return byId().contains(guideId); }

} // namespace GuideStart

} // namespace GameSim
