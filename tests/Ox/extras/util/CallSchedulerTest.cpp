/*
 * Ticks a scheduler by hand and compares, tick by tick, the names of the callbacks that ran. A
 * helper opens a new list of names before each tick, and the recorded callbacks append to the
 * latest one. The tests cover counts, delays, priorities and changes made from inside a callback,
 * and the last one counts constructions to check both singleton forms.
 */
#include <gmock/gmock.h>

#include "Ox/extras/util/CallScheduler.h"
#include "Ox/extras/util/Singleton.h"

using namespace Ox;
using testing::ElementsAre;

namespace {

/// Runs the ticks and gives, for each, the names called in it.
class Ticks {
public:
    // The callback writes to the last list, so it must run inside run(), which has opened one.
    CallScheduler::Fn record(std::string name) {
        return [this, name](UpdateCallItem&) { calls.back().push_back(name); };
    }
    std::vector<std::vector<std::string>> run(int count) {
        for (int i = 0; i < count; ++i) {
            calls.emplace_back();
            scheduler.call();
        }
        // The lists of earlier runs are kept, so a second call returns those as well.
        return calls;
    }

    CallScheduler scheduler;
    std::vector<std::vector<std::string>> calls;
};

using Calls = std::vector<std::vector<std::string>>;

TEST(CallSchedulerTest, CountsDelaysAndEndlessRuns) {
    Ticks ticks;
    EXPECT_EQ(ticks.scheduler.addOnce(ticks.record("once"), 0, 0), 0);
    EXPECT_EQ(ticks.scheduler.addLoop(ticks.record("late"), 0, 2), 1);
    // The arguments after the callback are priority, count and delay, and a count of 0 means
    // endless.
    ticks.scheduler.add(ticks.record("zero"), 0, 0, 0);
    ticks.scheduler.add(ticks.record("twice"), 0, 2, 1);
    // A delay of 2 skips two ticks, so late starts in the third. Equal priorities run in the order
    // they were added.
    EXPECT_EQ(
        ticks.run(5),
        (Calls{{"once", "zero"}, {"zero", "twice"}, {"late", "zero", "twice"}, {"late", "zero"}, {"late", "zero"}}));
}

TEST(CallSchedulerTest, HigherPriorityRunsFirst) {
    Ticks ticks;
    ticks.scheduler.addLoop(ticks.record("1"), 1, 0);
    ticks.scheduler.addLoop(ticks.record("5"), 5, 0);
    ticks.scheduler.addLoop(ticks.record("3"), 3, 0);
    EXPECT_EQ(ticks.run(1), (Calls{{"5", "3", "1"}}));
}

TEST(CallSchedulerTest, AddingAndRemovingFromCallbacksTakeEffectAtTheTick) {
    Ticks ticks;
    CallScheduler& scheduler = ticks.scheduler;
    const int dropped = scheduler.addLoop(ticks.record("dropped"), 0, 0);
    scheduler.remove(dropped);
    // An id that was never given out is ignored.
    scheduler.remove(99);
    int later = -1;
    scheduler.addOnce(
        [&](UpdateCallItem& self) {
            ticks.calls.back().push_back("adder");
            // The count is lowered before the call, so a single run already sees 0.
            EXPECT_EQ(self.numberOfTimes, 0);
            later = scheduler.addLoop(ticks.record("added"), 9, 0);
        },
        2, 0);
    // Marked by a callback earlier in the list, it still runs in that tick and is gone after.
    const int victim = scheduler.addLoop(ticks.record("victim"), 0, 0);
    scheduler.addLoop([&](UpdateCallItem&) { scheduler.remove(victim); }, 1, 0);
    // The new loop has the highest priority, 9, but waits for the next tick.
    EXPECT_EQ(ticks.run(2), (Calls{{"adder", "victim"}, {"added"}}));
    scheduler.remove(later);
    scheduler.clear();
    scheduler.addOnce(ticks.record("after clear"), 0, 0);
    EXPECT_EQ(ticks.run(4).back(), std::vector<std::string>{});
    // A callback added after clear still runs, in the third tick overall.
    EXPECT_EQ(ticks.calls[2], std::vector<std::string>{"after clear"});
}

TEST(CallSchedulerTest, ACallbackMayClearTheList) {
    Ticks ticks;
    ticks.scheduler.addLoop([&](UpdateCallItem&) { ticks.scheduler.clear(); }, 1, 0);
    ticks.scheduler.addLoop(ticks.record("cleared"), 0, 0);
    // Unlike a removed callback, one that is cleared no longer runs in the same tick.
    EXPECT_EQ(ticks.run(2), (Calls{{}, {}}));
}

struct Counted {
    Counted() { ++made; }
    static inline int made = 0;
};

TEST(SingletonTest, MakesOneObjectUntilDestroyed) {
    Counted& first = Singleton<Counted>::Instance();
    EXPECT_EQ(&Singleton<Counted>::Instance(), &first);
    // The counter is static and is not set back, so the later numbers build on this one.
    EXPECT_EQ(Counted::made, 1);
    Singleton<Counted>::DestroyInstance();
    Singleton<Counted>::Instance();
    EXPECT_EQ(Counted::made, 2);

    Singleton2<Counted> holder;
    EXPECT_EQ(&holder.Get(), &holder.Get());
    holder.Destroy();
    holder.Get();
    // The holder keeps an object of its own: its first Get makes the third, and the Get after
    // Destroy the fourth.
    EXPECT_EQ(Counted::made, 4);
}

} // namespace
