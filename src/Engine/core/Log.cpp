/*
 * Prints log entries, counts errors and passes entries to listeners. `write` delivers at once on
 * the main thread; on another thread it queues the entry until `deliverQueued` runs. Only the
 * queue has a lock, so the listeners and `delivering` must be touched from the main thread alone.
 */
#include "Engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine::Log {

namespace {

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<Level> printLevel = Level::Warning;
std::atomic<int> errors = 0;

std::mutex queueLock;
std::vector<Entry> queue;

std::map<int, std::function<void(const Entry&)>> listeners;
int lastListenerId = 0;
bool delivering = false;

void print(const Entry& entry) {
    // In the order of `Level`, whose value is the index.
    constexpr const char* Labels[] = {"info", "warning", "error", "exception"};
    const std::string trace = entry.trace.empty() ? "" : " (in " + entry.trace + ")";
    std::fprintf(stderr, "%s: %s%s\n", Labels[static_cast<int>(entry.level)], entry.message.c_str(), trace.c_str());
}

void deliver(const Entry& entry) {
    // What a listener logs is printed but not heard, or a failing listener would call itself without end.
    if (delivering) return;
    delivering = true;
    // Iterates over a copy, so a listener may add or remove listeners while it runs.
    for (const auto& [id, listener] : std::map(listeners)) guarded("a log listener", [&] { listener(entry); });
    delivering = false;
}

} // namespace

void write(Level level, std::string message, std::string trace) {
    Entry entry{level, std::move(message), std::move(trace)};
    if (level >= Level::Error) ++errors;
    if (level >= printLevel) print(entry);
    if (std::this_thread::get_id() == mainThread) return deliver(entry);

    const std::scoped_lock lock(queueLock);
    queue.push_back(std::move(entry));
}

int addListener(std::function<void(const Entry&)> listener) {
    listeners[++lastListenerId] = std::move(listener);
    return lastListenerId;
}

void removeListener(int id) { listeners.erase(id); }

void deliverQueued() {
    std::unique_lock lock(queueLock);
    // The queue is emptied in one move and unlocked before delivery, so other threads can log
    // while listeners work.
    const std::vector<Entry> entries = std::exchange(queue, {});
    lock.unlock();
    for (const Entry& entry : entries) deliver(entry);
}

void setPrintLevel(Level level) { printLevel = level; }

int errorCount() { return errors; }

} // namespace Engine::Log
