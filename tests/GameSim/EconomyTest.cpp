// The shipped campaign pays enough of the second currency (won levels, tasks) and the fourth (merge goals) to buy
// everything that costs them, and so all that finishing the game asks of them, with room to spare.
//
// Only what is paid once counts: won levels up to the last one offered, main tasks, achievement steps and merge goals.
// The lucky wheel is left out: it pays again every day, and only for watched videos. The sign-in calendar, the timed
// gift and the coin shops pay and cost neither currency, and the merge shop and its emitters are paid in the third.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "GameMerge/config/CfgGoal.h"
#include "GameMt/view/settle/Settle.h"
#include "GameSim/SimTest.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/kitchen/Dishes.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/CfgTask.h"
#include "GameSim/ui/bubbles/ArticleTips.h"

using namespace GameSim;

namespace {

/// What is earnable must stand this far above what finishing needs, and above everything the shops sell.
constexpr double Margin = 1.2;

/// One thing to buy: a grade of a build location, a dish or a member of staff.
struct Purchase {
    enum class Kind { Build, Food, Staff };
    Kind kind = Kind::Build;
    std::string id;
    int idx = 0;
    /// The second and the fourth currency.
    int money2 = 0;
    int money4 = 0;
    int score = 0;

    int price() const { return money2 + money4; }
};

ArticleType typeOf(const std::string& articleId) {
    const auto article = CfgArticle::ins().data.find(articleId);
    if (article == CfgArticle::ins().data.end()) return ArticleType::None;
    return tryParseEnum<ArticleType>(article->second.orgin.text("Type")).value_or(ArticleType::None);
}

/// The staff that main tasks hand over: a player waits for them rather than pay their first grade.
std::set<std::string> awardedStaff() {
    std::set<std::string> roles;
    for (const CfgTask& task : CfgTaskMain::data)
        for (const Award& award : task.award)
            if (award.awardType == AwardType::Role) roles.insert(award.str);
    return roles;
}

/// The grade of a location that a task's article first stands in.
std::optional<int> gradeListing(const std::string& location, const std::string& articleId) {
    const auto& grades = CfgBuild::data.at(location).grade;
    for (size_t i = 0; i < grades.size(); ++i)
        if (grades[i].lists(articleId)) return static_cast<int>(i);
    return std::nullopt;
}

/// A thrifty player's road to the end, on the game's own restaurant state: whatever costs neither currency is bought
/// at once, then what the main tasks ask for, cheapest first, then what lifts the store grade the most for the least,
/// until the last task is done and the top store grade is reached. What the road pays is what finishing needs; the
/// rest of the shop is optional.
class FinishingRoad {
public:
    FinishingRoad() {
        player = {};
        for (const std::string& role : awardedStaff()) player.employee[role] = 0;
        for (;;) {
            buyWhatIsFree();
            if (const std::optional<Purchase> next = forTasks()) {
                buy(*next);
                continue;
            }
            if (tasksDone() && grade == topGrade()) {
                finished = true;
                return;
            }
            if (const std::optional<Purchase> next = forStoreGrade()) {
                buy(*next);
                continue;
            }
            return;
        }
    }

    bool finished = false;
    int grade = 0;
    int money2 = 0;
    int money4 = 0;
    /// The first main task, counted from 1, that is still open at the end, or 0.
    size_t openTask() const {
        for (size_t i = 0; i < CfgTaskMain::data.size(); ++i)
            if (!done(CfgTaskMain::data[i])) return i + 1;
        return 0;
    }

private:
    static int topGrade() { return static_cast<int>(CfgStoreGrade::data.size()) - 1; }

    Player& player = Player::ins();

    bool owns(const std::string& location, int idx) const {
        const auto item = player.build.find(location);
        return item != player.build.end() && item->second.owned.contains(idx);
    }

    bool cooks(ArticleType device) const {
        return std::ranges::any_of(player.build, [&](const auto& item) {
            const CfgBuildItem& location = CfgBuild::data.at(item.first);
            return std::ranges::any_of(item.second.owned, [&](int idx) {
                return std::ranges::any_of(location.grade[static_cast<size_t>(idx)].articleIds,
                                           [&](const std::string& id) { return typeOf(id) == device; });
            });
        });
    }

    static int next(const tsl::ordered_map<std::string, int>& owned, const std::string& id) {
        const auto found = owned.find(id);
        return found == owned.end() ? 0 : found->second + 1;
    }

    std::vector<Purchase> offers() const {
        std::vector<Purchase> list;
        for (const auto& [id, location] : CfgBuild::data)
            for (size_t i = 0; i < location.grade.size(); ++i) {
                const CfgBuildItem::Grade& g = location.grade[i];
                if (g.conditionStoreGrade <= grade && !owns(id, static_cast<int>(i)))
                    list.push_back({Purchase::Kind::Build, id, static_cast<int>(i), g.costMoney2, 0, g.scoreArticle});
            }
        // The menu teaches the dishes of a device in table order, and upgrades any that is learned.
        std::vector<std::string> dishes = FoodOrder::exe();
        for (const auto& [id, idx] : player.food) dishes.push_back(id);
        for (const std::string& id : dishes) {
            const CfgFood::Item& dish = CfgFood::data.at(id);
            const int idx = next(player.food, id);
            if (idx >= static_cast<int>(dish.grade.size()) || !cooks(dish.makingFacility)) continue;
            const CfgFood::GradeItem& g = dish.grade[static_cast<size_t>(idx)];
            list.push_back({Purchase::Kind::Food, id, idx, 0, g.costMoney4, g.scoreFood});
        }
        for (const CfgEmployee::Item& member : CfgEmployee::data) {
            const auto role = CfgRoleGrade::data.find(member.roleId);
            if (role == CfgRoleGrade::data.end()) continue;
            const auto& grades = role->second;
            const int idx = next(player.employee, member.roleId);
            if (idx >= static_cast<int>(grades.size())) continue;
            const CfgRoleGrade::Item& g = grades[static_cast<size_t>(idx)];
            if (g.conditionStoreGrade <= grade)
                list.push_back({Purchase::Kind::Staff, member.roleId, idx, g.costMoney2, 0, g.scoreEmployee});
        }
        return list;
    }

    void buy(const Purchase& p) {
        money2 += p.money2;
        money4 += p.money4;
        switch (p.kind) {
        case Purchase::Kind::Build: {
            Player::BuildItem& item = player.build[p.id];
            item.id = p.id;
            item.owned.insert(p.idx);
            item.current = p.idx;
            break;
        }
        case Purchase::Kind::Food: player.food[p.id] = p.idx; break;
        case Purchase::Kind::Staff: player.employee[p.id] = p.idx; break;
        }
        grade = StoreGradeCalc::exe(score(Purchase::Kind::Build), score(Purchase::Kind::Food),
                                    score(Purchase::Kind::Staff));
    }

    static int score(Purchase::Kind kind) {
        switch (kind) {
        case Purchase::Kind::Build: return StoreGradeCalc::calcScoreArticle();
        case Purchase::Kind::Food: return StoreGradeCalc::calcScoreFood();
        case Purchase::Kind::Staff: return StoreGradeCalc::calcScoreEmployee();
        }
        return 0;
    }

    void buyWhatIsFree() {
        for (bool bought = true; bought;) {
            bought = false;
            for (const Purchase& p : offers())
                if (p.price() == 0) {
                    buy(p);
                    bought = true;
                }
        }
    }

    int staffAt(int idx) const {
        return static_cast<int>(std::ranges::count_if(player.employee, [&](const auto& s) { return s.second >= idx; }));
    }

    int ownedGrades() const {
        int count = 0;
        for (const auto& [id, item] : player.build) count += static_cast<int>(item.owned.size());
        return count;
    }

    bool done(const CfgTask& task) const {
        switch (task.type) {
        case TaskType::ArticleGet: {
            const std::optional<int> idx = gradeListing(task.str, task.str2);
            return idx && owns(task.str, *idx);
        }
        case TaskType::FoodGet: return player.food.contains(task.str);
        case TaskType::FoodTotal: return static_cast<int>(player.food.size()) >= task.n;
        case TaskType::EmployeeGet: return player.employee.contains(task.str);
        case TaskType::EmployeeTotal: return static_cast<int>(player.employee.size()) >= task.n;
        case TaskType::EmployeeGrade: return staffAt(task.n2 - 1) >= task.n;
        case TaskType::ArticleTotal: return ownedGrades() >= task.n;
        default: return true; // customers, attraction and litter come with time, not with purchases
        }
    }

    bool tasksDone() const { return openTask() == 0; }

    /// The second currency that takes a member of staff from the grade it has to `idx`.
    int toGrade(const std::string& role, int idx) const {
        const auto& grades = CfgRoleGrade::data.at(role);
        int sum = 0;
        for (int i = next(player.employee, role); i <= idx && i < static_cast<int>(grades.size()); ++i)
            sum += grades[static_cast<size_t>(i)].costMoney2;
        return sum;
    }

    /// The cheapest purchase that moves an open main task on.
    std::optional<Purchase> forTasks() const {
        const std::vector<Purchase> list = offers();
        using Kind = Purchase::Kind;
        // Of one kind; of one id unless it is empty, and of one grade when one is named.
        const auto cheapest = [&](Kind kind, const std::string& id, std::optional<int> idx) {
            std::optional<Purchase> best;
            for (const Purchase& p : list)
                if (p.kind == kind && (id.empty() || p.id == id) && (!idx || p.idx == *idx) &&
                    (!best || p.price() < best->price()))
                    best = p;
            return best;
        };
        for (const CfgTask& task : CfgTaskMain::data) {
            if (done(task)) continue;
            std::optional<Purchase> move;
            switch (task.type) {
            case TaskType::ArticleGet:
                if (const std::optional<int> idx = gradeListing(task.str, task.str2))
                    move = cheapest(Kind::Build, task.str, idx);
                break;
            case TaskType::FoodGet:
                move = cheapest(Kind::Food, task.str, std::nullopt);
                // A dish further down its device's list comes after the ones before it.
                if (!move)
                    for (const Purchase& p : list)
                        if (p.kind == Kind::Food && p.idx == 0 &&
                            CfgFood::data.at(p.id).makingFacility == CfgFood::data.at(task.str).makingFacility)
                            move = p;
                break;
            case TaskType::FoodTotal: move = cheapest(Kind::Food, "", 0); break;
            case TaskType::EmployeeGet: move = cheapest(Kind::Staff, task.str, std::nullopt); break;
            case TaskType::EmployeeTotal: move = cheapest(Kind::Staff, "", 0); break;
            case TaskType::ArticleTotal: move = cheapest(Kind::Build, "", std::nullopt); break;
            case TaskType::EmployeeGrade: {
                // The one whose road to the grade is cheapest, not the one whose next step is.
                const int idx = task.n2 - 1;
                for (const Purchase& p : list)
                    if (p.kind == Kind::Staff && p.idx <= idx && (!move || toGrade(p.id, idx) < toGrade(move->id, idx)))
                        move = p;
                break;
            }
            default: break;
            }
            if (move) return move;
        }
        return std::nullopt;
    }

    /// The purchase that brings the next store grade closest for the least.
    std::optional<Purchase> forStoreGrade() const {
        if (grade >= topGrade()) return std::nullopt;
        const CfgStoreGrade::Item& want = CfgStoreGrade::data[static_cast<size_t>(grade + 1)];
        const auto missing = [&](Purchase::Kind kind) {
            const int need = kind == Purchase::Kind::Build  ? want.scoreArticle
                             : kind == Purchase::Kind::Food ? want.scoreFood
                                                            : want.scoreEmployee;
            return std::max(0, need - score(kind));
        };
        std::optional<Purchase> best;
        double bestWorth = 0;
        for (const Purchase& p : offers()) {
            const double worth = static_cast<double>(std::min(p.score, missing(p.kind))) / p.price();
            if (worth > bestWorth) {
                best = p;
                bestWorth = worth;
            }
        }
        return best;
    }
};

/// Everything that the shops sell, whether finishing needs it or not.
std::pair<int, int> everythingCosts() {
    int money2 = 0, money4 = 0;
    for (const auto& [id, location] : CfgBuild::data)
        for (const CfgBuildItem::Grade& g : location.grade) money2 += g.costMoney2;
    for (const auto& [id, dish] : CfgFood::data)
        for (const CfgFood::GradeItem& g : dish.grade) money4 += g.costMoney4;
    const std::set<std::string> awarded = awardedStaff();
    for (const CfgEmployee::Item& member : CfgEmployee::data) {
        const auto role = CfgRoleGrade::data.find(member.roleId);
        if (role == CfgRoleGrade::data.end()) continue;
        const auto& grades = role->second;
        for (size_t i = awarded.contains(member.roleId) ? 1 : 0; i < grades.size(); ++i) money2 += grades[i].costMoney2;
    }
    return {money2, money4};
}

int money2Paid(const std::vector<CfgTask>& tasks) {
    int sum = 0;
    for (const CfgTask& task : tasks)
        for (const Award& award : task.award)
            if (award.awardType == AwardType::Money2) sum += award.n;
    return sum;
}

} // namespace

class EconomyTest : public SimTest {};

TEST_F(EconomyTest, WhatCanBeEarnedCoversEverythingThatCostsItWithRoomToSpare) {
    loadShippedTables();
    GameMerge::CfgGoalLoader::exe();
    ASSERT_FALSE(CfgTaskMain::data.empty());
    ASSERT_FALSE(GameMerge::CfgGoal::data.empty());

    const FinishingRoad road;
    ASSERT_TRUE(road.finished) << "no road reaches the end: store grade " << road.grade << ", main task "
                               << road.openTask() << " open";

    const int levels = UiBubbleMatchThree::levelMax * GameMt::Settle::Money2Paid;
    const int tasks = money2Paid(CfgTaskMain::data);
    int achievements = 0;
    for (const auto& [type, steps] : CfgTaskAchievementMgr::data) achievements += money2Paid(steps);
    int goals = 0;
    for (const GameMerge::CfgGoal::Item& goal : GameMerge::CfgGoal::data) goals += goal.money4;
    const auto [allMoney2, allMoney4] = everythingCosts();

    const auto report = [](const char* name, int earned, int needed, int everything, const std::string& sources) {
        fmt::print(
            "{}: {} can be earned ({}); finishing needs {} ({:+d}, {:+.0f} %), the optional purchases {} "
            "more; everything costs {} ({:+d})\n",
            name, earned, sources, needed, earned - needed, 100.0 * (earned - needed) / std::max(1, needed),
            everything - needed, everything, earned - everything);
    };
    const int money2 = levels + tasks + achievements;
    report("second currency", money2, road.money2, allMoney2,
           fmt::format("{} levels, {} main tasks, {} achievements", levels, tasks, achievements));
    report("fourth currency", goals, road.money4, allMoney4, fmt::format("{} merge goals", goals));

    EXPECT_GE(money2, Margin * road.money2) << "the second currency falls short of what finishing needs";
    EXPECT_GE(goals, Margin * road.money4) << "the fourth currency falls short of what finishing needs";
    EXPECT_GE(money2, Margin * allMoney2) << "the second currency falls short of everything that costs it";
    EXPECT_GE(goals, Margin * allMoney4) << "the fourth currency falls short of everything that costs it";
}

TEST_F(EconomyTest, FinishingPaysForTheTasksAndTheCheapestWayUpTheStoreGrades) {
    writeEmptyTables();
    writeTable("article",
               "[Main]\nid\tPresentaion\tTileScope\tOrientation\tType\n"
               "Table\tGame2/Article/Table\t\t\tDiningTable\nOven\tGame2/Article/Oven\t\t\tRoaster\n"
               "LampA\tGame2/Article/LampA\t\t\tNone\nLampB\tGame2/Article/LampB\t\t\tNone\nVase\tGame2/Article/"
               "Vase\t\t\tNone\n");
    // The lamp's second grade lifts the store grade for less of the second currency than its first; the vase comes
    // with the next store grade, and a task asks for it.
    writeTable("build",
               "[Main]\nid\tPlaceLayer\tAlignmentType\tAppearAnim\n"
               "Hall/Table\t\t\t\nKitchen/Oven\t\t\t\nHall/Lamp\t\t\t\nHall/Vase\t\t\t\n"
               "[Grade]\nid\tCondition_StoreGrade\tCost_Money\tCost_Money2\tScoreArticle\tArticleID\n"
               "Hall/Table\t0\t0\t0\t10\tTable\nKitchen/Oven\t0\t0\t0\t10\tOven\n"
               "Hall/Lamp\t1\t100\t5\t20\tLampA\nHall/Lamp\t1\t900\t3\t20\tLampB\n"
               "Hall/Vase\t2\t100\t8\t40\tVase\n");
    // Learning the second dish lifts the grade for fewer tickets than the first dish's next grade.
    writeTable("food",
               "[Main]\nid\tMakingFacility\tMakingDuration\nA\tRoaster\t10\nB\tRoaster\t10\n"
               "[Grade]\nid\tCost_Money\tCost_Money4\tPrice\tScoreFood\n"
               "A\t0\t0\t30\t10\nA\t100\t2\t40\t10\nB\t100\t1\t30\t5\nB\t100\t4\t40\t20\n");
    // The cat is a task's gift, and the waiter's second grade is wanted by nothing.
    writeTable("role",
               "[Main]\nid\tGender\nWaiter_Male_001\tMale\nCat_001\tMale\n"
               "[Grade]\nid\tMoveSpeed\tCondition_StoreGrade\tCost_Money\tCost_Money2\tScoreEmployee\t"
               "WorkDuration\tRestDuration\tMakeFoodTimeScale\n"
               "Waiter_Male_001\t150\t1\t0\t0\t10\t60\t30\t\nWaiter_Male_001\t150\t2\t0\t6\t20\t60\t30\t\n"
               "Cat_001\t90\t1\t0\t5\t5\t60\t60\t\n");
    writeTable("store_grade",
               "[Main]\nid\tScoreArticle\tScoreFood\tScoreEmployee\tCustomerAttractMax\t"
               "CustomerAttractRecoveryDuration\n1\t0\t0\t0\t10\t60\n2\t40\t15\t10\t10\t60\n");
    writeTable("task_main",
               "[Main]\nType\tVal\tAward\tPlotId\tGuide\n"
               "ReceivingCustomer\t3\tRole=Cat_001\t\t\nArticleGet\tHall/Vase,Vase\tMoney=100\t\t\n");
    ConfigLoader::flag = false;
    ConfigLoader::loadTable();

    const FinishingRoad road;
    ASSERT_TRUE(road.finished);
    EXPECT_EQ(road.money2, 3 + 8);
    EXPECT_EQ(road.money4, 1);
    EXPECT_EQ(everythingCosts(), std::pair(5 + 3 + 8 + 6, 2 + 1 + 4));
}
