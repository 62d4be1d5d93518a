#include "play/bots/SimBot.h"

#include <algorithm>

#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "play/Script.h"
#include "play/bots/Journal.h"
#include "play/bots/Plan.h"
#include "play/bots/Seen.h"

namespace Play {
namespace {

/// What a player answers first: a bill is money at hand, a dish keeps a customer's patience, an order starts it all;
/// then the floor.
constexpr std::string_view Bubbles[] = {"Bubble/PayCall/Frame", "Bubble/FoodTake/Frame", "Bubble/DiningCall/Frame",
                                        "Bubble/Rubbish/Frame"};
/// A player's pause between two taps, in seconds.
constexpr double TapPause = 0.3;
constexpr double IdlePause = 0.5;
/// How long a panel takes to come up or a tab to settle, at most.
constexpr double PanelPatience = 3;
constexpr double SettlePause = 0.6;
/// A reward, a story or a tutorial that follows a tap comes within this.
constexpr double FollowUpPatience = 3;
/// Upgrades are looked over now and then, when the coins have grown.
constexpr double UpgradeScanSeconds = 120;
constexpr double SignInScanSeconds = 600;
/// The tasks' dot is looked into at most this often when nothing could be received last time.
constexpr double TaskLookSeconds = 20;
constexpr double TaskWaySeconds = 60;
/// Once the coins reach what the task's way costs, it is taken at the next look after this.
constexpr double SavedEnoughSeconds = 5;
constexpr double DotLookSeconds = 20;
/// Serving alone, with nothing to buy, a player goes to earn more elsewhere after this.
constexpr double RestaurantPatience = 60;
/// Somewhere on the screen that holds no button of the restaurant's: a tap there dismisses a reward.
constexpr Vec2 OpenSpot{0, -560};
/// A passer-by comes in after five taps, and a player taps a couple more for those that miss; one is tried every
/// few seconds while the attraction lasts.
constexpr int PersuadeTaps = 7;
constexpr double PersuadeSeconds = 4;
/// A passer-by who would not come in is tried again after this.
constexpr double UnwillingSeconds = 60;
/// Where a person is tapped, above the feet that their node stands on, in canvas units.
constexpr Vec2 BodyAboveFeet{0, 60};
/// The share of the screen's half-size within which a person is reachable, clear of the HUD at its edges.
constexpr float EdgeShare = 0.7f;
/// A drag of the restaurant moves it at most this share of the screen's height, slowly enough not to glide on.
constexpr float PanShare = 0.3f;
constexpr double PanSeconds = 0.6;
/// How far from the hand, in canvas units, the button that it points at may stand.
constexpr float HandReach = 120;
/// The menu's three cooking devices.
constexpr std::string_view MenuTabs[] = {"FoodList/TabHeader/btn0", "FoodList/TabHeader/btn1",
                                         "FoodList/TabHeader/btn2"};

bool shown(const Driver& game, std::string_view tail) { return static_cast<bool>(game.tryFind(tail)); }

/// The bars over the passers-by being talked round, as they read.
std::vector<std::string> persuasionShown(const Driver& game) {
    std::vector<std::string> bars;
    for (const NodeRef& bar : game.findAll("Bubble/CustomerAttractProgress/Text"))
        if (bar->isShown()) bars.push_back(shownText(bar));
    return bars;
}

/// The button that a tutorial's hand points at: the hand stands on the middle of its top edge.
NodeRef pointedAt(Driver& game, const NodeRef& hand) {
    const Vec2 tip(hand->worldPosition());
    NodeRef best;
    float nearest = HandReach;
    for (const NodeRef& root : Scenes::roots())
        for (const Ref<Button>& button : root->allBelow<Button>()) {
            const NodeRef node = button->node();
            if (node->isInside(*hand) || !game.canTap(node)) continue;
            const Rect rect = node->worldRect();
            const float distance = glm::distance(tip, Vec2(rect.center().x, rect.max.y));
            if (distance < nearest) {
                nearest = distance;
                best = node;
            }
        }
    return best;
}

/// A grade item of the shop, as its cell shows it.
struct ShopCell {
    NodeRef click;
    int cost = 0;
};

/// The cells marked as within reach that are finer than the grade in use: the cheapest first.
std::vector<ShopCell> usefulShopCells(const Driver& game) {
    std::vector<ShopCell> cells;
    const NodeRef content = game.tryFind("BuildList/sv/Viewport/Content");
    if (!content) return cells;
    for (const NodeRef& row : content->children()) {
        if (!row->isShown() || !row->name.starts_with("List_")) continue;
        const std::vector<NodeRef> items = row->children();
        int inUse = -1;
        for (size_t i = 0; i < items.size(); ++i)
            if (marked(items[i], "FlagUsing")) inUse = static_cast<int>(i);
        for (size_t i = 0; i < items.size(); ++i) {
            if (static_cast<int>(i) <= inUse || !marked(items[i], "Hint")) continue;
            const std::optional<int> cost = amountOf(items[i]->tryFind("Cost/Val"));
            if (const NodeRef click = items[i]->tryFind("Click"); click && cost) cells.push_back({click, *cost});
        }
    }
    std::ranges::stable_sort(cells, {}, &ShopCell::cost);
    return cells;
}

/// The grade item that the shop points out when a task leads there: it wiggles a moment after the list comes up.
NodeRef pointedShopItem(const Driver& game) {
    const NodeRef content = game.tryFind("BuildList/sv/Viewport/Content");
    if (!content) return {};
    for (const NodeRef& row : content->children()) {
        if (!row->isShown() || !row->name.starts_with("List_")) continue;
        for (const NodeRef& item : row->children())
            if (item->isShown() && item->rotation().z != 0) return item;
    }
    return {};
}

} // namespace

SimBot::SimBot() { Plan::cameBack(); }
SimBot::~SimBot() { Plan::leftRestaurant(); }

void SimBot::bought() {
    Journal::purchase();
    Plan::progressed();
    // What was refused may be within reach now: a purchase raises the restaurant's grade.
    Plan::forgetRefusals();
}

int SimBot::money(const Driver& game) const { return amountAt(game, "Border/Top/Money/Text").value_or(0); }

bool SimBot::open(Driver& game, std::string_view button, std::string_view shownNode) {
    if (Plan::isShut(button) || !tapIfShown(game, button, TapPause)) return false;
    if (!game.waitUntil([&] { return shown(game, shownNode); }, PanelPatience)) {
        // The game said when it opens, in a notice that the next look closes.
        Plan::shut(button);
        return false;
    }
    game.wait(SettlePause);
    return true;
}

bool SimBot::followHand(Driver& game) {
    const NodeRef hand = game.tryFind("Canvas/Ui/ClickAnim2");
    if (!hand) return false;
    const NodeRef target = pointedAt(game, hand);
    if (!target) {
        // A panel left open may stand over the way; otherwise it is lit a moment after the screen is shielded.
        if (!closeStray(game)) game.wait(IdlePause);
        return true;
    }
    game.tap(target);
    game.wait(SettlePause);
    return true;
}

bool SimBot::tapThrough(Driver& game) {
    if (tapIfShown(game, "Dialogue/Click", TapPause)) {
        awaitFollowUp(game);
        return true;
    }
    if (shown(game, "GetAward/Tap")) {
        game.tap(OpenSpot);
        game.wait(SettlePause);
        awaitFollowUp(game);
        return true;
    }
    return false;
}

void SimBot::awaitFollowUp(Driver& game) {
    // A reward or a story's end often leads into a tutorial: a panel opened meanwhile would stand over its way.
    game.waitUntil(
        [&] {
            return shown(game, "Dialogue/Click") || shown(game, "GetAward/Tap") || shown(game, "Canvas/Ui/ClickAnim2");
        },
        FollowUpPatience);
}

bool SimBot::closeStray(Driver& game) {
    // An offer that asks a yes or no is a video for something extra: the player goes without.
    if (tapIfShown(game, "DialogOkCancel/btnCancel", TapPause)) return true;
    // A refusal or a notice says its piece and is done with; one that also has a way out offers something for a
    // video, and the player takes the way out.
    if (tapIfShown(game, "Dialog/btnClose", TapPause) || tapIfShown(game, "Dialog/btnOK", TapPause)) return true;
    if (clearObstacle(game)) return true;
    // A popup's reward that costs nothing, the takings of the time away, is taken before it is closed.
    for (const NodeRef& receive : game.findAll("btnReceive"))
        if (receive->path().find("/Task/") == std::string::npos && tapIfShown(game, receive, SettlePause)) return true;
    for (const NodeRef& close : game.findAll("btnClose"))
        if (close->path().starts_with("Canvas/Ui") && tapIfShown(game, close, TapPause)) return true;
    return false;
}

bool SimBot::clearObstacle(Driver& game) {
    // Clutter that stands where something is to be built is cleared for coins when they suffice.
    const NodeRef offer = game.tryFind("Bubble/ObstacleRemove/btnOK");
    const std::optional<int> cost = amountAt(game, "Bubble/ObstacleRemove/Cost/Val");
    if (!offer || !cost || *cost > money(game)) return false;
    const int before = money(game);
    if (!tapIfShown(game, offer, SettlePause)) return false;
    if (money(game) < before) bought();
    return true;
}

bool SimBot::receiveTasks(Driver& game) {
    // The dot says that something is to be received; now and then the main task is looked at for its way anyway.
    const bool dot = shown(game, "Border/Bottom/btnTask/Hint") && Plan::due(Plan::Chore::Tasks, TaskLookSeconds);
    const bool saved = Plan::savedEnough(money(game)) && Plan::due(Plan::Chore::TaskWay, SavedEnoughSeconds);
    if (!(dot || Plan::taskUnread() || saved || Plan::due(Plan::Chore::TaskWay, TaskWaySeconds))) return false;
    // The panel opens on the main task, which is read then; one that would not open keeps no coins from being spent.
    const bool opened = open(game, "Border/Bottom/btnTask", "Task/Main/btnReceive");
    Plan::taskRead();
    if (!opened) return false;
    // The panel numbers the main tasks from 0: the one received is the count of those done.
    const int done = amountAt(game, "Task/Main/TitleRibbon").value_or(0);
    // The last task of the line stays on the page with its bar full once received, and its button no longer
    // answers: only a count of those done that moves on says that one was received.
    if (barFull(game.tryFind("Task/Main/Progress")) && tapIfShown(game, "Task/Main/btnReceive", TapPause) &&
        amountAt(game, "Task/Main/TitleRibbon").value_or(0) != done) {
        Journal::taskReceived(done + 1);
        Plan::taskReceived(true);
        return true;
    }
    // The achievements' dot comes first: their rewards are there for the taking, the main task's way is not.
    if (shown(game, "Task/TabHeader/btn1/Hint") && receiveAchievement(game)) {
        Plan::dueNow(Plan::Chore::TaskWay);
        return true;
    }
    if (tapIfShown(game, "Task/TabHeader/btn0", SettlePause) && followTask(game)) return true;
    tapIfShown(game, "Task/btnClose", TapPause);
    return true;
}

bool SimBot::receiveAchievement(Driver& game) {
    if (!tapIfShown(game, "Task/TabHeader/btn1", SettlePause)) return false;
    const NodeRef viewport = game.tryFind("Task/sv/Viewport");
    for (const NodeRef& item : game.findAll("Task/sv/Viewport/Content/Item")) {
        const NodeRef receive = item->tryFind("btnReceive");
        if (!barFull(item->tryFind("Progress")) || dimmed(receive) || !scrollIntoView(game, viewport, receive))
            continue;
        game.tap(receive);
        game.wait(TapPause);
        Journal::taskReceived(0);
        Plan::taskReceived(false);
        return true;
    }
    return false;
}

bool SimBot::followTask(Driver& game) {
    // The main task names something to get: the coins are kept for it, and its way leads to the panel that has it.
    const std::string asked = shownText(game.tryFind("Task/Main/Name"));
    if (!tapIfShown(game, "Task/Main/btnGoto", SettlePause)) {
        if (!barFull(game.tryFind("Task/Main/Progress"))) Plan::taskShowsNoWay();
        return false;
    }
    Plan::saveForTask();
    game.wait(SettlePause);
    if (shown(game, "BuildList")) {
        buyInShop(game, true);
    } else if (shown(game, "FoodList")) {
        improveDishes(game, MenuLook::NewDishes);
    } else if (shown(game, "Employee/sv")) {
        improveCrew(game, false, asked);
    }
    return true;
}

bool SimBot::shop(Driver& game) {
    if (Plan::saving() || !shown(game, "Border/Bottom/btnArticle/Hint") || Plan::shopSeenAt(money(game)) ||
        !open(game, "Border/Bottom/btnArticle", "BuildList"))
        return false;
    buyInShop(game, false);
    return true;
}

void SimBot::buyInShop(Driver& game, bool forTask) {
    std::vector<ShopCell> cells = usefulShopCells(game);
    if (const NodeRef pointed = forTask ? pointedShopItem(game) : NodeRef{}) {
        const NodeRef click = pointed->tryFind("Click");
        const auto asked = std::ranges::find(cells, click, &ShopCell::click);
        const int cost = amountAt(game, std::string(pointed->path()) + "/Cost/Val").value_or(0);
        if (asked != cells.end()) {
            // What the task asks for is bought first.
            std::rotate(cells.begin(), asked, asked + 1);
        } else if (cost <= money(game)) {
            // Not the coins but a finer restaurant or gems stand in the way: other purchases bring it nearer.
            Plan::stopSaving();
        } else {
            // The coins are kept for it; serving and levels bring more.
            Plan::savingFor(cost);
            tapIfShown(game, "BuildList/btnClose", TapPause);
            return;
        }
    }
    const NodeRef viewport = game.tryFind("BuildList/sv/Viewport");
    for (const ShopCell& cell : cells) {
        const std::string path = cell.click->path();
        if (Plan::wasRefused(path) || !scrollIntoView(game, viewport, cell.click)) continue;
        const int before = money(game);
        game.tap(cell.click);
        if (game.waitUntil([&] { return shown(game, "BuildComfirm/BtnList/btnOK"); }, PanelPatience)) {
            game.wait(SettlePause);
            tapIfShown(game, "BuildComfirm/BtnList/btnOK", SettlePause);
            game.waitUntil([&] { return !shown(game, "BuildComfirm"); }, PanelPatience);
            // Takings may come in meanwhile, but a purchase takes more than a moment's takings.
            if (money(game) < before) {
                bought();
                return;
            }
            // Refused, with a notice that says why (someone stands where it goes): the notice and the offer are
            // closed, or they would stand over the restaurant, and the cell waits for the next purchase.
            tapIfShown(game, "Dialog/btnOK", TapPause);
            tapIfShown(game, "BuildComfirm/BtnList/btnCancel", TapPause);
            Plan::refuse(path);
            return;
        }
        // Clutter in the way is offered for clearing, which the next look takes; anything else refused is left
        // for the next cell.
        if (!shown(game, "Bubble/ObstacleRemove/btnOK")) Plan::refuse(path);
        return;
    }
    // Only grades below the ones in use are marked: nothing here is worth it until the coins change.
    Plan::shopSeen(money(game));
    tapIfShown(game, "BuildList/btnClose", TapPause);
}

bool SimBot::openPage(Driver& game, const NodeRef& viewport, const NodeRef& cell, std::string_view page) {
    if (!scrollIntoView(game, viewport, cell)) return false;
    game.tap(cell);
    // The page comes up with its close button; one at the top grade has nothing to buy, and is closed again.
    const std::string close = std::string(page) + "/btnClose";
    if (!game.waitUntil([&] { return shown(game, close); }, PanelPatience)) return false;
    game.wait(TapPause);
    if (shown(game, std::string(page) + "/btnOK")) return true;
    tapIfShown(game, close, TapPause);
    return false;
}

bool SimBot::improveMenu(Driver& game, MenuLook look) {
    if (!open(game, "Border/Bottom/btnMenu", "FoodList/sv/Viewport/Content")) return false;
    improveDishes(game, look);
    return true;
}

void SimBot::improveDishes(Driver& game, MenuLook look) {
    const NodeRef viewport = game.tryFind("FoodList/sv/Viewport");
    bool learned = false;
    for (const std::string_view tab : MenuTabs) {
        if (!tapIfShown(game, tab, SettlePause)) continue;
        const NodeRef content = game.tryFind("FoodList/sv/Viewport/Content");
        if (!content) break;
        for (const NodeRef& cell : content->children()) {
            // A padlock stands on the dishes that are not offered yet: their cell only says so.
            const NodeRef click = cell->isShown() && !marked(cell, "Locked") ? cell->tryFind("Click") : NodeRef{};
            if (!click || !openPage(game, viewport, click, "FoodDetail")) continue;
            const bool isNew = shown(game, "FoodDetail/btnOK/txtDevelop");
            const int coins = amountAt(game, "FoodDetail/Cost/CostMoney/Val").value_or(0);
            const std::optional<int> recipes = amountAt(game, "FoodDetail/Cost/CostMoney4/Val");
            const int owned = amountAt(game, "FoodDetail/Cost/CostMoney4/Money4Own/Val").value_or(0);
            const bool wanted = isNew || look == MenuLook::Everything;
            if ((wanted || look == MenuLook::NewDishesAndRecipes) && recipes && *recipes > owned) Plan::wantRecipes();
            const bool affordable = coins <= money(game) && (!recipes || *recipes <= owned);
            const int before = money(game);
            if (wanted && affordable && tapIfShown(game, "FoodDetail/btnOK", SettlePause) && money(game) < before) {
                bought();
                learned = true;
            }
            tapIfShown(game, "FoodDetail/btnClose", TapPause);
            if (learned) break;
        }
        if (learned) break;
    }
    tapIfShown(game, "FoodList/btnClose", TapPause);
}

bool SimBot::improveStaff(Driver& game, bool hiresOnly) {
    if (!open(game, "Border/Bottom/btnEmployee", "Employee/sv")) return false;
    improveCrew(game, hiresOnly);
    return true;
}

void SimBot::improveCrew(Driver& game, bool hiresOnly, std::string_view asked) {
    const NodeRef viewport = game.tryFind("Employee/sv/Viewport");
    const std::vector<NodeRef> cells = game.findAll("Employee/sv/Viewport/Content/Item");
    // A task that names someone is about that one alone: the coins are kept for them.
    const auto isAsked = [&](const NodeRef& cell) {
        const std::string name = shownText(cell->tryFind("Name"));
        return !asked.empty() && !name.empty() && asked.find(name) != std::string_view::npos;
    };
    const bool named = std::ranges::any_of(cells, isAsked);
    bool anyWithinGrade = false;
    bool trainingShort = false;
    for (const NodeRef& cell : cells) {
        if (named && !isAsked(cell)) continue;
        // One for hire shows a price, one on the staff a grade; one that a task brings shows neither.
        const bool hire = marked(cell, "Hint") || (!hiresOnly && marked(cell, "Cost"));
        const bool upgrade = !hiresOnly && marked(cell, "Grade");
        if (!hire && !upgrade) continue;
        if (!openPage(game, viewport, cell, "EmployeeDetail")) continue;
        const int coins = amountAt(game, "EmployeeDetail/Info2/Cost/CostMoney/Val").value_or(0);
        const int grade = amountAt(game, "Border/Top/StoreGrade/Text").value_or(0);
        const int needs = amountAt(game, "EmployeeDetail/Info2/ConditionStoreGrade/Val").value_or(0);
        // What waits for a finer restaurant is worth no saving yet: the coins go to the shop meanwhile.
        if (named && needs > grade) Plan::stopSaving();
        anyWithinGrade = anyWithinGrade || needs <= grade;
        trainingShort = trainingShort || (upgrade && needs <= grade && coins > money(game));
        if (named && needs <= grade && coins > money(game)) Plan::savingFor(coins);
        const int before = money(game);
        if (coins <= money(game) && needs <= grade && tapIfShown(game, "EmployeeDetail/btnOK", SettlePause)) {
            if (money(game) < before) {
                bought();
                return;
            }
            // Refused: the notice says why, and the next one on the staff is looked at.
            tapIfShown(game, "Dialog/btnClose", TapPause);
        }
        tapIfShown(game, "EmployeeDetail/btnClose", TapPause);
    }
    if (!anyWithinGrade) Plan::stopSaving();
    if (!hiresOnly) Plan::wantTraining(trainingShort);
    tapIfShown(game, "Employee/btnClose", TapPause);
}

bool SimBot::signIn(Driver& game) {
    if (!Plan::due(Plan::Chore::SignIn, SignInScanSeconds) || !open(game, "Border/Right2/btnSign", "Sign"))
        return false;
    if (!tapIfShown(game, "Sign/BtnList/btnSign", SettlePause)) tapIfShown(game, "Sign/btnClose", TapPause);
    return true;
}

bool SimBot::stillUnwilling(const Node* person) const {
    const auto found = unwilling.find(person);
    return found != unwilling.end() && Time::elapsed() - found->second < UnwillingSeconds;
}

bool SimBot::persuade(Driver& game) {
    const NodeRef power = game.tryFind("Bubble/CustomerAttract/Text");
    if (amountOf(power).value_or(0) <= 0 || !Plan::due(Plan::Chore::Persuade, PersuadeSeconds)) return false;
    // The passers-by walk the pavement in front of the restaurant, the lowest people on the screen.
    NodeRef lowest;
    float lowestY = Screen::canvasSize().y;
    for (const NodeRef& person : game.findAll("Ground")) {
        for (const NodeRef& role : person->children()) {
            if (!role->isShown() || role->name.starts_with("Article#") || role->name == "Boss" ||
                stillUnwilling(role.ptr()))
                continue;
            const std::optional<Vec2> at = Driver::shownAt(role);
            const Vec2 half = Screen::canvasSize() * 0.5f;
            if (!at || std::abs(at->x) > half.x * EdgeShare || std::abs(at->y) > half.y * EdgeShare) continue;
            if (at->y < lowestY) {
                lowestY = at->y;
                lowest = role;
            }
        }
    }
    if (!lowest) {
        // The view was moved off the street, to something bought or a bubble: it is dragged back to the door.
        return panTowards(game, game.tryFind("Bubble/CustomerAttract/Frame"));
    }
    for (int step = 0; step < PersuadeTaps; ++step) {
        // They may walk off the street between two taps; and once the appeal is spent, a tap on a passer-by brings
        // up the offer of more for a video, which stands where the next tap would land.
        const std::optional<Vec2> at = lowest ? Driver::shownAt(lowest) : std::nullopt;
        if (!at || amountOf(game.tryFind("Bubble/CustomerAttract/Text")).value_or(0) <= 0) break;
        const std::vector<std::string> before = persuasionShown(game);
        game.tap(*at + BodyAboveFeet);
        game.wait(TapPause);
        // One whose kind does not come in yet says so, and no bar moves: another passer-by is tried instead.
        if (persuasionShown(game) == before) {
            unwilling.insert_or_assign(lowest.ptr(), Time::elapsed());
            break;
        }
    }
    return true;
}

void serve(Driver& game, double seconds) {
    for (const double end = Time::elapsed() + seconds; Time::elapsed() < end;)
        if (!SimBot::serve(game)) game.wait(IdlePause);
}

bool SimBot::serve(Driver& game) {
    for (const std::string_view bubble : Bubbles)
        for (const NodeRef& button : game.findAll(bubble))
            if (tapIfShown(game, button, TapPause)) return true;
    return false;
}

bool SimBot::panTowards(Driver& game, const NodeRef& node) {
    if (!node) return false;
    const Vec2 from{0, 0};
    const Vec2 offset = from - node->worldRect().center();
    const float reach = Screen::canvasSize().y * PanShare;
    game.drag(from, from + glm::clamp(offset, Vec2(-reach), Vec2(reach)), PanSeconds);
    game.wait(SettlePause);
    return true;
}

bool SimBot::tapInWorld(Driver& game, std::string_view bubble) {
    const NodeRef node = game.tryFind(bubble);
    if (!node) return false;
    // Off the screen or under the HUD: the restaurant is dragged until it is in the middle.
    if (!game.canTap(node)) panTowards(game, node);
    return tapIfShown(game, node, SettlePause);
}

bool SimBot::leaveForCurrency(Driver& game) {
    if (Plan::quietFor() < RestaurantPatience) return false;
    // The two ways out take turns, so that neither currency is left to run dry.
    const bool toBoard = Plan::recipesWanted() && (Plan::levelsResting() || !Plan::lastTripWasToBoard());
    if (toBoard && tapInWorld(game, "Bubble/FoodDevelop/Frame")) {
        Plan::recipesSought();
        Plan::tripTaken(true);
        Journal::mergeVisited();
        game.waitUntil([] { return Scenes::activeName() != "GameSim"; }, PanelPatience);
        return true;
    }
    if (Plan::levelsResting()) return false;
    const bool asked =
        tapInWorld(game, "Bubble/MatchThree/Frame") || tapIfShown(game, "Border/Bottom/btnMatchThree", TapPause);
    if (!asked) return false;
    if (game.waitUntil([&] { return shown(game, "EnterLevel/btnEnter"); }, PanelPatience)) {
        game.wait(SettlePause);
        if (tapIfShown(game, "EnterLevel/btnEnter", SettlePause) &&
            game.waitUntil([] { return Scenes::activeName() != "GameSim"; }, PanelPatience)) {
            Plan::tripTaken(false);
            Journal::levelEntered();
            return true;
        }
    }
    // No stamina for a level, or no level to play: the restaurant alone for a while.
    Plan::restLevels();
    return true;
}

void SimBot::act(Driver& game) {
    if (const std::optional<int> grade = amountAt(game, "Border/Top/StoreGrade/Text")) Journal::storeGrade(*grade);
    if (followHand(game) || tapThrough(game) || closeStray(game) || receiveTasks(game) || shop(game)) return;
    // A dot may stand for something that waits on recipes or a finer restaurant: it is looked into now and then,
    // not at every look, or the panel would be all the player ever opened.
    if (!Plan::saving() && shown(game, "Border/Bottom/btnMenu/Hint") &&
        Plan::due(Plan::Chore::NewDishes, DotLookSeconds) && improveMenu(game, MenuLook::NewDishes))
        return;
    if (!Plan::saving() && shown(game, "Border/Bottom/btnEmployee/Hint") &&
        Plan::due(Plan::Chore::Hires, DotLookSeconds) && improveStaff(game, true))
        return;
    // Before leaving to earn elsewhere, the upgrades are looked over for what the coins have come to reach.
    const bool lookOver =
        !Plan::saving() &&
        ((Plan::quietFor() >= RestaurantPatience && Plan::due(Plan::Chore::Upgrades, RestaurantPatience)) ||
         Plan::due(Plan::Chore::Upgrades, UpgradeScanSeconds));
    if (lookOver) {
        // A main task that shows no way and has long held the player up may be one of training: the staff come
        // first then, and the dishes wait while a training within reach of the grade is being saved for.
        const bool stuck = Plan::stuckOnTaskWithoutWay();
        const bool staffFirst = stuck && improveStaff(game, false);
        if (staffFirst && Plan::trainingWanted()) {
            // A new dish is no finer grade, and recipes cost no coins: a task that counts dishes waits on the one, and
            // the store grade that a training may wait for on the other.
            improveMenu(game, MenuLook::NewDishesAndRecipes);
            return;
        }
        const bool menu = improveMenu(game, MenuLook::Everything);
        if ((!stuck && improveStaff(game, false)) || menu) return;
        // Neither panel came up, with something over the buttons a moment after coming back: the next look tries.
        if (!staffFirst) Plan::dueNow(Plan::Chore::Upgrades);
    }
    // The takings of the time away open a popup of their own, which the next look takes and closes.
    // A passer-by is talked round now and then even while the bubbles never stop, or none would ever come in; and
    // a player who has long got nowhere leaves however busy the floor is.
    if (signIn(game) || persuade(game) || leaveForCurrency(game) || serve(game) ||
        tapIfShown(game, "Bubble/AutoIncome/Frame", TapPause))
        return;
    game.wait(IdlePause);
}

} // namespace Play
