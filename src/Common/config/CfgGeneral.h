// The switches of this build.
#pragma once

#include <string>

namespace Common {

/// Such as "1.0.0+3fa91c2e": its build part is the hash of the resource archive.
const std::string& applicationVersion();

enum class LoadingMode { None, StartButton, TapLogin, StartButton_TapAddiction };

class CfgGeneral {
public:
    static CfgGeneral& ins();

    void publish();
    void debug();

    /// The developer panels exist.
    bool isShowDebugBtn = false;
    /// The lucky wheel's daily limit applies.
    bool lotteyLimit = true;
    /// The archive is unpacked again whenever this changes.
    std::string resVer;
    LoadingMode loadingMode = LoadingMode::None;

private:
    CfgGeneral();
};

} // namespace Common
