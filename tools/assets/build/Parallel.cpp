/*
 * Deals out indices from one atomic counter to the calling thread and its helpers. A count of idle
 * cores, shared by all calls in the process, limits how many helpers start.
 */
#include "assets/build/Parallel.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "Engine/core/Markup.h"

namespace Assets {
namespace {

// The main thread takes one core. Where the number of cores is unknown it is reported as 0, and no
// helper starts.
std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool claimCore() {
    if (idleCores-- > 0) return true;
    ++idleCores;
    return false;
}

} // namespace

void inParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::mutex guard;
    std::set<std::string> failures;
    const auto runNext = [&] {
        const size_t index = next++;
        try {
            // Several threads may pass the loop's test for the last index; those that draw one too
            // high do nothing.
            if (index < count) job(index);
        } catch (const std::exception& e) {
            const std::lock_guard lock(guard);
            failures.insert(e.what());
        }
    };

    std::vector<std::jthread> helpers;
    while (next < count) {
        while (helpers.size() + 1 < count && claimCore())
            helpers.emplace_back([&] {
                while (next < count) runNext();
                ++idleCores;
            });
        runNext();
    }
    // Joins the helpers, after which `failures` can be read without the lock.
    helpers.clear();
    if (!failures.empty()) throw Engine::ContentError(fmt::to_string(fmt::join(failures, "\n")));
}

} // namespace Assets
