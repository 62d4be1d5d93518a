// The switches of this build, set in code.
#pragma once

#include <string>

namespace Common {

/// Such as "1.0.0+e62caabfaf93": the build part is the hash of the shipped resource archive, so that any change to
/// the archive changes the version. Without the archive's version file it is the release alone.
const std::string& applicationVersion();

/// How the loading scene lets the player in; only `None` is built.
enum class LoadingMode { None = 0, StartButton = 1, TapLogin = 2, StartButton_TapAddiction = 3 };

class CfgGeneral {
public:
    static CfgGeneral& ins();

    /// The player's build: no developer panels, and the lucky wheel keeps to its daily limit.
    void publish();
    /// The developer's build (`--debug`): the panels are there and the wheel spins without limit.
    void debug();

    bool isShowDebugBtn = false;
    /// Whether the lucky wheel's daily limit applies.
    bool lotteyLimit = true;
    /// The archive is unpacked again whenever this differs from the installed one.
    std::string resVer;
    LoadingMode loadingMode = LoadingMode::None;

private:
    CfgGeneral();
};

} // namespace Common
