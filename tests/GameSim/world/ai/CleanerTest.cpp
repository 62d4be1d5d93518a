/*
 * Checks how a cleaner chooses litter, walks up to it and sweeps it. The tests put pieces into the
 * shared RubbishMgr list and a cleaner on the grid, then ask for a target directly or start AiSys
 * and step the clock while watching the state. The list outlives a test, so the fixture empties it
 * at the end.
 */
#include "GameSim/world/ai/Ai_Cleaner.h"

#include "GameSim/world/ai/AiSys.h"
#include "GameSim/world/ai/StaffFixture.h"
#include "GameSim/world/litter/Rubbish.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/scene/WorldNode.h"

using namespace Engine;
using namespace GameSim;
using State = Ai_Cleaner::State;

class CleanerTest : public StaffFixture {
protected:
    ~CleanerTest() override { RubbishMgr::data.clear(); }

    // The cell must exist in the grid, as the vertex is used unchecked. The order of these calls
    // is the order in the list, which decides ties.
    static Ref<Rubbish> litter(Vec2i coord) {
        const NodeRef root = Node::create("Rubbish", WorldNode::ins().floor.at(0));
        root->setPosition(VertexFind::coord(coord)->pos);
        const Ref<Rubbish> piece = root->add<Rubbish>();
        piece->root = root;
        RubbishMgr::data.push_back(piece);
        return piece;
    }
    static State cleanerState(const Role& role) { return static_cast<State>(role.data.ai.state); }
};

TEST_F(CleanerTest, TheNearestLitterIsSweptAndTheEarlierWinsATie) {
    const Ref<Rubbish> left = litter({1, 3});
    const Ref<Rubbish> right = litter({5, 3});
    litter({7, 0});
    Role& cleaner = place("Cleaner_Female_001", {3, 3});

    EXPECT_EQ(Ai_Cleaner::findTarget(cleaner), left);
    // (1, 3) and (5, 3) are both two cells away from (3, 3), so swapping their places in the list
    // is enough to change the answer.
    std::swap(RubbishMgr::data[0], RubbishMgr::data[1]);
    EXPECT_EQ(Ai_Cleaner::findTarget(cleaner), right);
}

TEST_F(CleanerTest, ACleanerSweepsBesideTheLitterAndTakesItOffTheFloorAtOnce) {
    const Ref<Rubbish> piece = litter({6, 3});
    Role& cleaner = place("Cleaner_Female_001", {1, 3});
    AiSys::startUpdate();
    ASSERT_EQ(cleanerState(cleaner), State::Work);

    // Steps single frames to stop right at the change of state, while the piece still exists; the
    // limit of 900 makes a stuck cleaner fail instead of hanging the test.
    for (int frame = 0; frame < 900 && cleanerState(cleaner) == State::Work; ++frame) runFrames(1);
    EXPECT_EQ(cleanerState(cleaner), State::DoNothing);
    EXPECT_EQ(cellOf(cleaner), Vec2i(5, 3)) << "one cell short";
    EXPECT_TRUE(RubbishMgr::data.empty()) << "nobody else comes for it";
    EXPECT_TRUE(piece) << "it fades while being swept";

    runFor(2.1);
    EXPECT_FALSE(piece);
    EXPECT_EQ(cleanerState(cleaner), State::NotBusy);
}

TEST_F(CleanerTest, LitterTakenByThePlayerSendsTheCleanerBackToStrolling) {
    const Ref<Rubbish> piece = litter({6, 3});
    Role& cleaner = place("Cleaner_Female_001", {1, 3});
    AiSys::startUpdate();
    ASSERT_EQ(cleanerState(cleaner), State::Work);

    // Removes the piece while the cleaner is on the way, so the target has to be dropped in
    // mid-walk.
    RubbishHandler::exe(piece);
    runFor(0.5);

    EXPECT_FALSE(cleaner.data.cleaner->target);
    EXPECT_EQ(cleanerState(cleaner), State::NotBusy);
}
