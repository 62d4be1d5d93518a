// The log, its hook, and the guard that keeps one failing callback from ending the game.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

struct Entry {
    Level level;
    std::string message;
    /// For an exception, what the game was doing when it was thrown.
    std::string trace;
};

/// Safe on any thread; listeners hear an entry from another thread at the next frame.
void write(Level level, std::string message, std::string trace = {});

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
/// Something that should never happen in a sound game with sound content: it fails a play test.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Returns an id for `removeListener`. Listeners are called on the main thread.
int addListener(std::function<void(const Entry&)> listener);
void removeListener(int id);
/// Hands entries written by other threads to the listeners; the frame loop calls it.
void deliverQueued();

/// Entries below this level are not printed to standard error. The default is `Warning`.
void setPrintLevel(Level level);
/// Errors and exceptions logged so far.
int errorCount();

/// Runs `work`; an exception ends it, is logged, and goes no further. Returns whether it ran to its end.
template <class Work>
bool guarded(const char* doing, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        write(Level::Exception, e.what(), doing);
        return false;
    }
}

} // namespace Engine::Log
