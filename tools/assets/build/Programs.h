// Running the programs that some steps hand their work to, and a scratch folder for their files.
#pragma once

#include <string>
#include <vector>

#include "assets/build/Disk.h"

namespace Assets {

struct ProgramRun {
    int exitCode = 0;
    /// What it printed, both streams together in the order it wrote them.
    std::string output;
};

/// Runs `arguments[0]`, found on the PATH, and waits for it. Throws when it cannot be started or is killed.
ProgramRun runProgram(const std::vector<std::string>& arguments);

/// A new empty folder that is removed with everything in it when this goes.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    Path operator/(const Path& name) const { return folder / name; }

private:
    Path folder;
};

} // namespace Assets
