// The shipped restaurant holds together: every id, path and text key that its tables name exists, every seat and
// stand can be walked to once everything is built, and every main task can be done when it comes up.
#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <set>

#include "Common/config/StringTables.h"
#include "Engine/core/Strings.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Templates.h"
#include "GameSim/SimTest.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/articles/ArticlePlace.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/CfgNarrate.h"
#include "GameSim/management/config/CfgPoints.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/guide/Guides.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/progress/FuncEnabled.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/CfgTask.h"
#include "GameSim/world/ai/Ai_Chef.h"
#include "GameSim/world/ai/WaiterJobs.h"
#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/map/WalkMap.h"
#include "Ox/data/Unzip.h"
#include "Ox/table/Workbook.h"
#include "Ox/text/StringTable.h"
#include "app/Game.h"

using namespace Engine;
using namespace GameSim;

namespace {

// Gives None both for an article without a row and for a Type that cannot be read, so a caller
// cannot tell the two apart and has to check for the row itself where that matters.
ArticleType typeOf(const std::string& articleId) {
    const auto article = CfgArticle::ins().data.find(articleId);
    if (article == CfgArticle::ins().data.end()) return ArticleType::None;
    return tryParseEnum<ArticleType>(article->second.orgin.text("Type")).value_or(ArticleType::None);
}

/// "key=value|key=value", as a story's rows write their parameters.
std::vector<std::pair<std::string, std::string>> params(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& part : split(text, '|')) {
        // Cuts at the first equals sign only, so "strId=a=b" gives the value "a=b". A part without
        // an equals sign is left out, and a key given twice stays in the list twice.
        const size_t eq = part.find('=');
        if (eq != std::string::npos)
            pairs.emplace_back(std::string(trim(part.substr(0, eq))), std::string(trim(part.substr(eq + 1))));
    }
    return pairs;
}

// Asks the employee rows only, so an id can pass here without having a row in CfgRole. That is why
// the employee rows are checked against CfgRole separately.
bool isStaff(const std::string& roleId) {
    return std::ranges::any_of(CfgEmployee::data, [&](const CfgEmployee::Item& item) { return item.roleId == roleId; });
}

} // namespace

class ContentCheckTest : public SimTest {
protected:
    ContentCheckTest() {
        Bistro::registerComponents();
        loadShippedTables();
        // Taken right after the tables are read and before the string tables load, so that it
        // holds nothing the later step may log.
        tableWarnings = logged(Log::Level::Warning);
        Common::CfgStringTableLoader::exe();
    }

    /// What reading the tables warned of.
    std::vector<std::string> tableWarnings;
};

TEST_F(ContentCheckTest, EveryIdThatATableNamesHasItsRow) {
    EXPECT_THAT(tableWarnings, testing::IsEmpty());

    // The loaders skip a grade whose id has no row: read the grades as they are written.
    const auto gradesNamedInMain = [](const std::string& table, const auto& main) {
        for (const Ox::Record& row : Ox::Workbook::load("config/game_sim/" + table + ".xml").list("Grade"))
            EXPECT_TRUE(main.contains(row.text("id"))) << table << " grade of " << row.text("id");
    };
    gradesNamedInMain("food", CfgFood::data);
    gradesNamedInMain("build", CfgBuild::data);
    gradesNamedInMain("role", CfgRole::data);

    // Collects the types over all grades, not just the last ones, so a dish passes if its device
    // can be had at any point of the restaurant's growth.
    std::set<ArticleType> devicesBuilt;
    for (const auto& [id, location] : CfgBuild::data)
        for (const CfgBuildItem::Grade& grade : location.grade)
            for (const std::string& articleId : grade.articleIds) {
                EXPECT_TRUE(CfgArticle::ins().data.contains(articleId)) << id << " " << articleId;
                devicesBuilt.insert(typeOf(articleId));
            }
    for (const auto& [id, food] : CfgFood::data) {
        EXPECT_TRUE(devicesBuilt.contains(food.makingFacility)) << "no device cooks " << id;
        EXPECT_FALSE(food.grade.empty()) << id;
    }

    for (const auto& [id, role] : CfgRole::data) {
        for (const std::string& pair : splitNonEmpty(role.text("DineFoodPreference"), ",")) {
            // An entry is a dish, optionally followed by an equals sign and more: "001=3" gives
            // "001". Without the sign, find returns npos and substr keeps the whole entry. Rnd is
            // the one word accepted that is not a food id.
            const std::string dish(trim(pair.substr(0, pair.find('='))));
            EXPECT_TRUE(dish == "Rnd" || CfgFood::data.contains(dish)) << id << " likes " << dish;
        }
        if (isStaff(id)) {
            // Indexing adds an empty list for a role that has no grades, so a missing entry fails
            // this check like an empty one instead of throwing.
            EXPECT_FALSE(CfgRoleGrade::data[id].empty()) << id;
        }
    }
    for (const CfgEmployee::Item& staff : CfgEmployee::data)
        EXPECT_TRUE(staff.roleId.empty() || CfgRole::data.contains(staff.roleId)) << staff.roleId;
    for (const CfgCustomerUnlock::CfgItem& rule : CfgCustomerUnlock::data) {
        // Asserts instead of expecting, because the next line reads the row with at(), which would
        // throw without it.
        ASSERT_TRUE(CfgRole::data.contains(rule.roleId)) << rule.roleId;
        EXPECT_EQ(CfgRole::data.at(rule.roleId).text("DineEnabled"), "true") << rule.roleId;
        EXPECT_TRUE(rule.foodId.empty() || CfgFood::data.contains(rule.foodId)) << rule.foodId;
        EXPECT_TRUE(rule.articleId.empty() || CfgArticle::ins().data.contains(rule.articleId)) << rule.articleId;
        EXPECT_TRUE(rule.employeeId.empty() || isStaff(rule.employeeId)) << rule.employeeId;
    }

    // Shared by the main tasks and the achievements. An ASSERT inside the lambda returns from the
    // lambda only, so one bad task ends its own check and the loops go on to the next.
    const auto checkTask = [](const CfgTask& task, const std::string& where) {
        switch (task.type) {
        case TaskType::ArticleGet: {
            const auto location = CfgBuild::data.find(task.str);
            ASSERT_NE(location, CfgBuild::data.end()) << where << " " << task.str;
            EXPECT_TRUE(std::ranges::any_of(location->second.grade, [&](const auto& g) { return g.lists(task.str2); }))
                << where << ": " << task.str << " has no grade of " << task.str2;
            break;
        }
        case TaskType::FoodGet: EXPECT_TRUE(CfgFood::data.contains(task.str)) << where << " " << task.str; break;
        case TaskType::EmployeeGet: EXPECT_TRUE(isStaff(task.str)) << where << " " << task.str; break;
        case TaskType::None: ADD_FAILURE() << where << " names no kind of task"; break;
        // The remaining kinds get no check of an id here, but their awards are still looked at
        // below.
        default: break;
        }
        for (const Award& award : task.award) {
            EXPECT_NE(award.awardType, AwardType::None) << where;
            if (award.awardType == AwardType::Role) {
                EXPECT_TRUE(isStaff(award.str)) << where << " " << award.str;
            }
        }
    };
    for (size_t i = 0; i < CfgTaskMain::data.size(); ++i) {
        const CfgTask& task = CfgTaskMain::data[i];
        const std::string where = "main task " + std::to_string(i + 1);
        checkTask(task, where);
        const bool staffAward =
            std::ranges::any_of(task.award, [](const Award& a) { return a.awardType == AwardType::Role; });
        // An absent plot and an empty one both count as none, so wherever plot is true the
        // optional holds a value and can be dereferenced below. The same goes for guide.
        const bool plot = !task.plotId.value_or("").empty();
        const bool guide = !task.guide.value_or("").empty();
        // The three flags add up as 0 or 1 each, so a story together with a tutorial makes 2 and
        // fails.
        EXPECT_LE(staffAward + plot + guide, 1)
            << where << " has more than one of a staff award, a story and a tutorial";
        if (plot) {
            EXPECT_TRUE(CfgNarrate::ins().data.contains(*task.plotId)) << where << " " << *task.plotId;
        }
        if (guide) {
            EXPECT_TRUE(GuideStart::has(*task.guide)) << where << " " << *task.guide;
        }
    }
    for (const auto& [type, steps] : CfgTaskAchievementMgr::data)
        for (size_t i = 0; i < steps.size(); ++i) {
            const std::string where = std::string(nameOf(type)) + " step " + std::to_string(i + 1);
            checkTask(steps[i], where);
            if (i > 0) {
                // The goals must rise strictly: with 5, 10, 10 the third step would be fulfilled
                // at the same moment as the second. The first step has nothing before it to
                // compare with.
                EXPECT_GT(steps[i].n, steps[i - 1].n) << where << " asks for no more than the step before";
            }
        }
}

// A key given twice in one string file loads quietly, the later row winning: a merge of two edits to one text
// leaves such a pair, and one of the two texts is never seen.
TEST_F(ContentCheckTest, NoStringFileGivesAKeyTwice) {
    std::vector<std::string> repeated;
    for (const char* name : Common::CfgStringTableLoader::Files) {
        const Ox::Grid grid = Ox::Workbook::load(name).grid(Common::CfgStringTableLoader::Sheet);
        // A fresh set for each file, so a key is reported only when it repeats within one file and
        // not when two files share it.
        std::set<std::string> keys;
        for (size_t row = Ox::Workbook::HeaderRow + 1; row < grid.size(); ++row) {
            const std::string& key = grid[row].at(Common::CfgStringTableLoader::KeyColumn);
            // Rows without a key are passed over. The insert fails from the second occurrence on,
            // so a key given three times is listed twice.
            if (!key.empty() && !keys.insert(key).second) repeated.push_back(fmt::format("{}: {}", name, key));
        }
    }
    EXPECT_THAT(repeated, testing::IsEmpty());
}

TEST_F(ContentCheckTest, EveryTemplatePictureAndTextThatTheTablesNameIsShipped) {
    for (const auto& [id, article] : CfgArticle::ins().data)
        EXPECT_TRUE(Templates::exists(article.presentaionId)) << id << " " << article.presentaionId;
    // People are drawn from one sheet, grouped by kind.
    const std::vector<NodeRef> kinds = Templates::instantiate("Game2/Misc/Role")->children();
    // The kinds are the sheet's children, and a role may be found under any one of them, so this
    // does not check that it sits under the right kind.
    for (const auto& [id, role] : CfgRole::data)
        EXPECT_TRUE(
            std::ranges::any_of(kinds, [&](const NodeRef& kind) { return static_cast<bool>(kind->tryFind(id)); }))
            << "nobody looks like " << id;
    const NodeRef library = Templates::instantiate("Game2/Misc/PrefabMain");
    for (const auto& [id, food] : CfgFood::data) EXPECT_TRUE(library->tryFind("Food/" + id)) << "no picture of " << id;
    for (const auto& [id, role] : CfgRole::data) EXPECT_TRUE(library->tryFind("RoleIcon/" + id)) << "no face of " << id;

    // The keys are gathered in a set first, so a text that many tasks share is looked up, and
    // reported if missing, once per language.
    std::set<std::string> keys;
    for (const auto& [id, food] : CfgFood::data) keys.insert({"FN#" + id, "FD#" + id});
    for (const auto& [id, role] : CfgRole::data) keys.insert({"RN#" + id, "RD#" + id});
    for (const auto& [id, article] : CfgArticle::ins().data)
        keys.insert({ArticleStringHelper::getNameKey(id), "ArticleDescr#" + id});
    for (const auto& [id, location] : CfgBuild::data) keys.insert(BuildStringHelper::getBuildLocationId(id));
    for (const CfgTask& task : CfgTaskMain::data) {
        keys.insert("TaskName#" + std::string(nameOf(task.type)));
        // A task's sentence calls what it asks for by names of its own.
        if (task.type == TaskType::ArticleGet) keys.insert({"TaskArticle#" + task.str2, "TaskPlace#" + task.str});
        if (task.type == TaskType::FoodGet) keys.insert("TaskDish#" + task.str);
    }
    for (const auto& [type, steps] : CfgTaskAchievementMgr::data) keys.insert("TaskName#" + std::string(nameOf(type)));
    for (const auto& [id, rows] : CfgNarrate::ins().data)
        for (const CfgNarrate::Row& row : rows)
            for (const auto& [key, value] : params(row.params)) {
                // Of a story row's parameters, only these two hold text keys. An avatar names a
                // picture, so it is checked on the spot instead of being added to the keys.
                if (key == "strId" || key == "nameId") keys.insert(value);
                if (key == "avatarId") {
                    EXPECT_TRUE(Sprites::exists(value)) << id << " " << value;
                }
            }
    // With no language loaded, the loop below would run zero times and the test would pass without
    // having looked at anything.
    ASSERT_FALSE(Ox::StringTable::data().empty());
    for (const auto& [language, texts] : Ox::StringTable::data())
        for (const std::string& key : keys) EXPECT_TRUE(texts.contains(key)) << language << " has no text " << key;
}

/// What a player can have by the time a main task comes up, when everything within reach has been bought.
class TaskReach {
public:
    // The row is the index of the task coming up, so tasks 0 to row - 1 count as done. It has to
    // be set before the loop, because the scores ask which features are open.
    explicit TaskReach(size_t row) : row(row) {
        // The store grade and what it lets the player buy grow together until neither moves.
        for (int last = -1; grade != last;) {
            // For example, grade 1 may allow purchases worth grade 3, and those at grade 3 add up
            // to grade 4. If grade 4 then gives 4 again, the loop ends. One pass would stop too
            // early and call reachable tasks impossible.
            last = grade;
            grade = StoreGradeCalc::exe(articleScore(), foodScore(), staffScore());
        }
    }

    // A feature tied to task 4 is open from row 5 on, not while task 4 itself is still to be done.
    // An index below 0 would count as open from the start.
    bool open(const char* feature) const { return FuncEnabledCheck::taskIndex(feature) < static_cast<int>(row); }
    bool within(int condition) const { return condition <= grade; }

    // True when some grade within reach, at any location, includes an article of this type. It is
    // not limited to kitchen devices: seats() asks it about dining tables.
    bool cooks(ArticleType device) const {
        return std::ranges::any_of(CfgBuild::data, [&](const auto& location) {
            return std::ranges::any_of(location.second.grade, [&](const CfgBuildItem::Grade& g) {
                return within(g.conditionStoreGrade) &&
                       std::ranges::any_of(g.articleIds, [&](const auto& id) { return typeOf(id) == device; });
            });
        });
    }
    // An unknown dish gives false instead of throwing. Otherwise it takes the opened menu and a
    // device that cooks the dish.
    bool learnable(const std::string& foodId) const {
        const auto food = CfgFood::data.find(foodId);
        return food != CfgFood::data.end() && open("Menu") && cooks(food->second.makingFacility);
    }
    // Until the menu opens, the count is the starting dish alone. Afterwards only dishes with a
    // device within reach are counted, and the starting one has to qualify like the others.
    int dishes() const {
        if (!open("Menu")) return static_cast<int>(DefaultDishes);
        return static_cast<int>(
            std::ranges::count_if(CfgFood::data, [&](const auto& f) { return learnable(f.first); }));
    }
    // Looks at the tasks before this row only, since the award of the task coming up cannot help
    // to fulfil it. With row equal to the number of tasks, all awards count.
    bool awarded(const std::string& roleId) const {
        for (size_t i = 0; i < row; ++i)
            for (const Award& award : CfgTaskMain::data[i].award)
                if (award.awardType == AwardType::Role && award.str == roleId) return true;
        return false;
    }
    // There are two ways in: a task's award brings the role whatever the store grade, while hiring
    // needs the employee feature and the condition of the role's first grade. A role without
    // grades cannot be had at all.
    bool hireable(const std::string& roleId) const {
        const auto grades = CfgRoleGrade::data.find(roleId);
        if (grades == CfgRoleGrade::data.end() || grades->second.empty()) return false;
        return awarded(roleId) || (open("Employee") && within(grades->second.front().conditionStoreGrade));
    }
    /// Grade counted from 1, as the tasks count it.
    bool reaches(const std::string& roleId, int staffGrade) const {
        // Goes first because it also establishes that the role has grades, which the at() below
        // relies on.
        if (!hireable(roleId)) return false;
        const auto& grades = CfgRoleGrade::data.at(roleId);
        if (staffGrade < 1 || staffGrade > static_cast<int>(grades.size())) return false;
        // Grade 1 comes with the hiring, so an awarded role has it even before the employee
        // feature opens. Higher grades need the feature and their own condition: staffGrade 3 is
        // read from index 2.
        return staffGrade == 1 ||
               (open("Employee") && within(grades[static_cast<size_t>(staffGrade - 1)].conditionStoreGrade));
    }
    int staffAt(int staffGrade) const {
        return static_cast<int>(std::ranges::count_if(CfgEmployee::data, [&](const CfgEmployee::Item& item) {
            return !item.roleId.empty() && reaches(item.roleId, staffGrade);
        }));
    }
    // Counts grades, not locations: with conditions 0, 2 and 5 at a single location and a store
    // grade of 2, that location adds 2.
    int articleGrades() const {
        int count = 0;
        for (const auto& [id, location] : CfgBuild::data)
            count += static_cast<int>(std::ranges::count_if(
                location.grade, [&](const CfgBuildItem::Grade& g) { return within(g.conditionStoreGrade); }));
        return count;
    }
    bool seats() const { return cooks(ArticleType::DiningTable); }

    size_t row;
    // The starting point of the constructor's loop. The methods that compare conditions read it
    // while it is still growing, so their answers are final only once the constructor is done.
    int grade = 1;

private:
    /// A new game knows one dish.
    static constexpr size_t DefaultDishes = 1;

    // Adds up all grades within reach, including those that a later grade would replace on the
    // floor.
    int articleScore() const {
        int sum = 0;
        for (const auto& [id, location] : CfgBuild::data)
            for (const CfgBuildItem::Grade& g : location.grade)
                if (within(g.conditionStoreGrade)) sum += g.scoreArticle;
        return sum;
    }
    int foodScore() const {
        int sum = 0;
        for (const auto& [id, food] : CfgFood::data) {
            // With the menu closed, only the first dish in the table counts. With it open, the
            // first dish gets no special treatment and has to be learnable like the rest.
            if (open("Menu") ? !learnable(id) : id != CfgFood::data.begin()->first) continue;
            // Before the menu opens a dish has its first grade only, so grade[0] must exist.
            // Afterwards all its grades count: scores of 1, 2 and 3 add 1 before and 6 after.
            const size_t grades = open("Menu") ? food.grade.size() : DefaultDishes;
            for (size_t g = 0; g < grades; ++g) sum += food.grade[g].scoreFood;
        }
        return sum;
    }
    int staffScore() const {
        int sum = 0;
        for (const CfgEmployee::Item& item : CfgEmployee::data) {
            if (item.roleId.empty()) continue;
            const auto& grades = CfgRoleGrade::data.at(item.roleId);
            // Here g counts from 0 and reaches() from 1, hence the + 1. Grades out of reach are
            // skipped one by one, so a later one still counts if its own condition holds.
            for (size_t g = 0; g < grades.size(); ++g)
                if (reaches(item.roleId, static_cast<int>(g + 1))) sum += grades[g].scoreEmployee;
        }
        return sum;
    }
};

TEST_F(ContentCheckTest, EveryMainTaskCanBeDoneWhenItComesUp) {
    ASSERT_FALSE(CfgTaskMain::data.empty());
    for (size_t i = 0; i < CfgTaskMain::data.size(); ++i) {
        const CfgTask& task = CfgTaskMain::data[i];
        // Built anew for each task with that task's own index, so what it or a later task would
        // bring is not taken for granted.
        const TaskReach reach(i);
        const std::string where = "main task " + std::to_string(i + 1) + " (" + std::string(nameOf(task.type)) +
                                  ", store grade " + std::to_string(reach.grade) + " within reach)";
        switch (task.type) {
        case TaskType::ArticleGet: {
            const auto& grades = CfgBuild::data.at(task.str).grade;
            EXPECT_TRUE(std::ranges::any_of(grades, [&](const CfgBuildItem::Grade& g) {
                return g.lists(task.str2) && reach.within(g.conditionStoreGrade);
            })) << where;
            break;
        }
        case TaskType::FoodGet: EXPECT_TRUE(reach.learnable(task.str)) << where; break;
        case TaskType::FoodTotal: EXPECT_GE(reach.dishes(), task.n) << where; break;
        case TaskType::EmployeeGet: EXPECT_TRUE(reach.hireable(task.str)) << where; break;
        case TaskType::EmployeeTotal: EXPECT_GE(reach.staffAt(1), task.n) << where; break;
        // Two numbers are in play: n2 is the staff grade asked for, n how many people must have
        // it. EmployeeTotal above is the same question with the grade fixed at 1.
        case TaskType::EmployeeGrade: EXPECT_GE(reach.staffAt(task.n2), task.n) << where; break;
        case TaskType::ArticleTotal: EXPECT_GE(reach.articleGrades(), task.n) << where; break;
        case TaskType::ReceivingCustomer:
        case TaskType::ReceivingCustomerTotal:
        case TaskType::AttractCustomer:
        case TaskType::AttractCustomerTotal: EXPECT_TRUE(reach.seats()) << where; break;
        default: break;
        }
    }

    // The ladders end within what the whole restaurant holds, and the last task leaves the top store grade in reach.
    const TaskReach all(CfgTaskMain::data.size());
    // Store grades count from 0 as rows of their table, so with 10 rows the top grade is 9.
    EXPECT_EQ(all.grade, static_cast<int>(CfgStoreGrade::data.size()) - 1);
    for (const auto& [type, steps] : CfgTaskAchievementMgr::data) {
        // The last step is the largest, as the ladder's goals are required to rise, so checking it
        // covers the steps before it.
        const int last = steps.back().n;
        if (type == TaskType::FoodTotal) {
            EXPECT_LE(last, all.dishes());
        }
        if (type == TaskType::ArticleTotal) {
            EXPECT_LE(last, all.articleGrades());
        }
        if (type == TaskType::EmployeeTotal) {
            EXPECT_LE(last, all.staffAt(1));
        }
    }
}

/// The real restaurant with every location at its last grade and every obstacle cleared, as a player leaves it.
class ContentReachTest : public GameTest {
protected:
    ContentReachTest() {
        // The order matters: the shipped data is unpacked and the tables read first, the player's
        // state is filled from them, and only then does the scene start, so that it comes up with
        // this restaurant already saved.
        Ox::ZipHelper::ExtractAll(Ox::StreamingAssetReader::read("PersistentData.zip").value(), data.string());
        ConfigLoader::loadTable();
        Player& player = Player::ins();
        player.guide.insert(GuideFirst::Id);
        for (const auto& [id, location] : CfgBuild::data) {
            const int last = static_cast<int>(location.grade.size()) - 1;
            // The assignment yields the entry inside the map, so the grades inserted on the next
            // line land in the player's own record. With three grades, current is 2 and owned is
            // 0, 1 and 2.
            Player::BuildItem& item = player.build[id] = {.id = id, .current = last};
            for (int g = 0; g <= last; ++g) item.owned.insert(g);
        }
        for (const auto& [id, obstacle] : CfgObstacle::data) player.obstacleCleared.insert(id);
        start("GameSim").wait(3);
    }

    /// The cells that someone coming in from the street can walk to.
    static std::set<const Vertex*> walkable() {
        // A breadth-first search over the cells' edges that starts from all street points at once.
        // A cell is marked when it enters the queue, not when it leaves, so it is queued only once
        // and the search ends even though the paths form loops. Blocked cells are never entered,
        // and a street point without a cell is skipped.
        std::set<const Vertex*> reached;
        std::deque<const Vertex*> open;
        for (const auto& group : CfgBornPoint::ins().groups)
            for (const Vec3& point : group)
                if (const Vertex* cell = VertexFind::pos(point);
                    cell && !cell->isObstacle && reached.insert(cell).second)
                    open.push_back(cell);
        while (!open.empty()) {
            const Vertex* cell = open.front();
            open.pop_front();
            for (const Edge& edge : cell->edges)
                if (!edge.destination->isObstacle && reached.insert(edge.destination).second)
                    open.push_back(edge.destination);
        }
        return reached;
    }
};

TEST_F(ContentReachTest, EverySeatAndStandCanBeWalkedToWithEverythingBuilt) {
    const std::set<const Vertex*> reached = walkable();
    // Without a way in, each check below would fail too and bury the one real cause.
    ASSERT_FALSE(reached.empty()) << "nobody can come in from the street";
    // A missing cell is reported and left at that, since it has no coordinates to print, and the
    // remaining places still get their turn. A cell under an article fails both checks, as the
    // search never enters it, and the first message then tells why.
    const auto expectReached = [&](const Vertex* cell, const std::string& what) {
        if (!cell) {
            ADD_FAILURE() << what << " has no cell";
            return;
        }
        EXPECT_FALSE(cell->isObstacle) << what << " stands under an article";
        EXPECT_TRUE(reached.contains(cell))
            << what << " at " << cell->coord.x << "," << cell->coord.y << " cannot be walked to";
    };

    size_t tables = 0;
    for (const auto& [id, location] : CfgBuild::data)
        for (const std::string& articleId : location.grade.back().articleIds)
            tables += typeOf(articleId) == ArticleType::DiningTable;
    // The loop below sees only the tables that stand. If one had failed to appear, its seats would
    // go unchecked unnoticed, so the number is first compared with what the last grades list.
    ASSERT_EQ(DiningTableMgr::data.size(), tables);
    for (const Ref<Article>& table : DiningTableMgr::data)
        for (const auto& [orien, seat] : table->data.dineTable->seats) {
            // Used only to tell apart tables of the same id in the failure message.
            const Vec2i under = VertexFind::posToCoord(table->presentation.root->position());
            const std::string what = table->data.id + " at " + std::to_string(under.x) + "," + std::to_string(under.y) +
                                     " seat " + std::to_string(orien);
            // Customer and waiter use different lookups for the same seat, so one can be cut off
            // while the other is fine.
            expectReached(RoleCmd_Dine::standCell(*table, orien), what + ", where its customer stands");
            expectReached(ServeCall::getVert(*seat).ptr(), what + ", where its waiter stands");
        }
    ASSERT_FALSE(FoodWorktopMgr::data.empty());
    for (const Ref<Article>& counter : FoodWorktopMgr::data)
        for (int slot = 0; slot < ComFoodWorktop::SlotCount; ++slot)
            expectReached(TakeFood::getVert(*counter, slot).ptr(),
                          counter->data.id + " slot " + std::to_string(slot) + ", where a waiter fetches it");
    ASSERT_FALSE(MakeFoodArticleMgr::data.empty());
    for (const Ref<Article>& device : MakeFoodArticleMgr::data)
        expectReached(Ai_Chef::standCell(*device).ptr(), device->data.id + ", where its chef works");
    expectReached(CfgLoc::cashierDesk.ptr(), "the cashier's desk");
    expectReached(CfgLoc::task.ptr(), "the task spot");
}
