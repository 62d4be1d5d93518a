/*
 * Lays out a copy of every role from the template library in a grid and keeps each walking around
 * a small diamond, playing its next clip at every stop. start builds all the walkers first and
 * then sets each going with walkOn, which queues one side, one clip and a pause, and finally calls
 * itself again. Corner and clip live in the walker and advance at each call, so the loop needs no
 * other state. showProps is called at each change of clip to match the hand props to it.
 */
#include "debug/cast/CastScene.h"

#include <array>
#include <utility>

namespace Bistro::Debug {

using namespace Engine;

namespace {
constexpr const char* RoleTemplates = "Game2/Misc/Role";
constexpr const char* Hand = "Figure/Hips/Torso/ArmR/HandR";
constexpr int Columns = 5;
constexpr float CellWidth = 146, CellHeight = 212;
// The square each role walks, from its home spot: a cell of the restaurant on screen, 100 by 50.
constexpr float StepX = 50, StepY = 25;
constexpr float StepSeconds = 0.6f;
constexpr float PauseSeconds = 2.4f;
constexpr float UpgradeSeconds = 4;

// Up-right, up-left, down-left, down-right along the floor's diamond, and the facing of each (0 up, 90 right).
constexpr std::array<Vec2, 4> Corners{Vec2(StepX, StepY), Vec2(0, 2 * StepY), Vec2(-StepX, StepY), Vec2(0, 0)};
// Shares its index with Corners. The angles follow from the step: atan(50 / 25) is 63.4 degrees
// from straight up, and 180 - 63.4 gives 116.6 for the downward sides.
constexpr std::array<float, 4> Facings{63.4f, -63.4f, -116.6f, 116.6f};

// What a person does when it stops; the cats have idles alone.
const std::vector<std::string> PersonClips{"Idle",
                                           "Clap",
                                           "Consider",
                                           "Talk1",
                                           "SweepFloor",
                                           "Cook",
                                           "TakeFood",
                                           "PutFood",
                                           "OperateVendingMachine",
                                           "ShoulderRubbing",
                                           "Dance",
                                           "Dance2",
                                           "Dance3",
                                           "Dance4",
                                           "StandToSit",
                                           "SitCall",
                                           "SitEat",
                                           "Idle2",
                                           "Idle3",
                                           "Idle4",
                                           "Idle5",
                                           "Idle6",
                                           "Act1",
                                           "Act2",
                                           "Act3"};
const std::vector<std::string> CatClips{"Idle", "Idle2", "Idle3", "Idle4", "Idle5"};
} // namespace

void CastScene::start() {
    const NodeRef library = Templates::get(RoleTemplates);
    int index = 0;
    for (const NodeRef& group : library->children()) {
        // These two groups hold props and effects, which are copied onto roles further down, not
        // roles to line up.
        if (group->name == "Addition" || group->name == "Effect") continue;
        for (const NodeRef& role : group->children()) {
            Walker walker;
            walker.root = role->copy(node());
            walker.main = walker.root->find("Main");
            walker.animator = walker.main->find("Figure")->get<Animator>();
            const int column = index % Columns, row = index / Columns;
            // Columns are centred on x = 0 and rows go downwards: index 7 is column 2, row 1, at
            // (0, -212), while index 0 is at (-292, 0).
            walker.home = Vec2((static_cast<float>(column) - (Columns - 1) * 0.5f) * CellWidth,
                               -static_cast<float>(row) * CellHeight);
            walker.root->setPosition(walker.home);
            // Having "Cook" is what tells a person from a cat here; a role without it gets the
            // idle clips alone.
            walker.clips = walker.animator->has("Cook") ? PersonClips : CatClips;
            // Clip and corner start from the index, so neighbours do not all do the same thing at
            // once.
            walker.clip = index % static_cast<int>(walker.clips.size());
            walker.corner = index % static_cast<int>(Corners.size());
            walker.shopper = index % 2 == 1;
            // A role without this hand path gets no props, and showProps returns at its first
            // test.
            if (const NodeRef hand = walker.main->tryFind(Hand)) {
                const NodeRef additions = library->find("Addition");
                walker.plate = additions->find("Plate")->copy(hand);
                walker.fork = additions->find("Fork")->copy(hand);
                walker.bag = additions->find("ShoppingBag")->copy(hand);
                showProps(walker, "Walk");
            }
            walkers.push_back(walker);
            ++index;
        }
    }
    // A separate loop, because walkOn keeps the address of its walker in the queued steps; the
    // list must have stopped growing by then.
    for (Walker& walker : walkers) walkOn(walker);
    library->find("Addition/Selected")->copy(walkers.front().root);
    // The promoters' glow at work, and the burst of a staff upgrade over the boss now and then.
    for (const auto& [id, effect] :
         {std::pair{"Sales_Female_001", "CustomerAttract002"}, std::pair{"Sales_Female_002", "CustomerAttract001"}})
        if (const NodeRef promoter = node()->tryFind(id)) library->find("Effect")->find(effect)->copy(promoter);
    const NodeRef boss = walkers.front().root;
    every(node(), UpgradeSeconds, [library, boss] {
        const NodeRef burst = library->find("Effect/Upgrade")->copy(boss);
        // Each burst is gone after 3.5 s, half a second before the next one is due, so they do not
        // pile up on the boss.
        after(burst, UpgradeSeconds - 0.5f, [burst] { burst->destroy(); });
    });
}

void CastScene::showProps(const Walker& walker, const std::string& clip) {
    if (!walker.plate) return;
    walker.plate->setActive(clip == "WalkBringFood");
    walker.fork->setActive(clip == "SitEat");
    // Only walkers with an odd index carry the bag, and only on a plain walk, so it never shows
    // together with the plate.
    walker.bag->setActive(walker.shopper && clip == "Walk");
}

// One side of the square, then a pause with the next clip. The walker is found again by its root, since the list
// does not move once the scene has started.
void CastScene::walkOn(Walker& walker) {
    const int corner = walker.corner;
    walker.corner = (corner + 1) % static_cast<int>(Corners.size());
    // Every third clip is reached carrying food, by those that have the animation. Clip 7,
    // "PutFood", qualifies since 7 % 3 is 1; so does 16, "SitEat", where the plate gives way to
    // the fork on arrival.
    const bool carries = walker.clip % 3 == 1 && walker.animator->has("WalkBringFood");
    walker.animator->setTrigger(carries ? "WalkBringFood" : "Walk");
    showProps(walker, carries ? "WalkBringFood" : "Walk");
    walker.main->setRotation({0, Facings[corner], 0});
    const std::string& clip = walker.clips[walker.clip];
    // Moves on to the next clip now, while the steps below still use the one chosen above; their
    // closure holds its own copy of the name.
    walker.clip = (walker.clip + 1) % static_cast<int>(walker.clips.size());
    Walker* self = &walker;
    // One round takes 0.6 s of walking and 2.4 s of pause, so a full diamond takes about 12 s. The
    // clip starts only once the move has ended.
    sequence(walker.root)
        .then(moveTo(walker.root, walker.home + Corners[corner], StepSeconds))
        .call([self, clip] {
            self->main->setRotation({0, 150, 0});
            self->animator->play(clip);
            showProps(*self, clip);
        })
        .wait(PauseSeconds)
        .call([this, self] { walkOn(*self); });
}

} // namespace Bistro::Debug
