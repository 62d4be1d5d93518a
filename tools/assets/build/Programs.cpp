/*
 * Runs a program with no input and both its output streams on one pipe, gathers the output until
 * the pipe closes, and then collects the exit status. Reading has to come before waiting, because
 * a child that fills the pipe blocks until someone empties it. The scratch folder ties a temporary
 * directory to the lifetime of an object.
 */
#include "assets/build/Programs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace Assets {
namespace {

[[noreturn]] void failToRun(const std::string& program, int error) {
    throw std::runtime_error(fmt::format("cannot run {}: {}", program, std::strerror(error)));
}

} // namespace

ProgramRun runProgram(const std::vector<std::string>& arguments) {
    // An empty list throws here.
    const std::string& program = arguments.at(0);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Close-on-exec, so that programs started at the same time by other threads do not hold the pipe open.
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) failToRun(program, errno);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates do not inherit close-on-exec, so they stay open in the child while both
    // original ends close.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    pid_t child = 0;
    const int spawnError = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, `read` would never report the end of the output.
    close(pipe[1]);

    ProgramRun run;
    char chunk[4096];
    // A result of 0 means that every write end is closed. A read that a signal interrupts is tried
    // again.
    for (ssize_t got; (got = read(pipe[0], chunk, sizeof chunk)) != 0;)
        if (got > 0)
            run.output.append(chunk, got);
        else if (errno != EINTR)
            break;
    close(pipe[0]);
    // Checked only now so that both pipe ends are closed by then. After a failed start there is no
    // writer, and the loop above ends at once.
    if (spawnError != 0) failToRun(program, spawnError);

    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) failToRun(program, errno);
    if (!WIFEXITED(status))
        throw std::runtime_error(fmt::format("{} was stopped by signal {}", program, WTERMSIG(status)));
    run.exitCode = WEXITSTATUS(status);
    return run;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bistro-assets-XXXXXX").string();
    // `mkdtemp` fills in the six X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(fmt::format("cannot make {}: {}", pattern, std::strerror(errno)));
    folder = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code `remove_all` reports failures there, not by an exception, which must not
    // leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace Assets
