#include "Ox/extras/data/AssetBundlePath.h"

#include "Ox/data/FileStringIO.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Ox::AssetBundlePathHelper {

namespace {

const char* platformFolder() {
#if defined(__APPLE__) && TARGET_OS_IPHONE
    return "/abs_ios/";
#elif defined(__APPLE__)
    return "/abs_osx/";
#elif defined(_WIN32)
    return "/abs_windows/";
#elif defined(__ANDROID__)
    return "/abs_android/";
#else
    return "";
#endif
}

} // namespace

std::string GetPath(const std::string& path) { return PathHelper::GetPersistentDataPath() + platformFolder() + path; }

} // namespace Ox::AssetBundlePathHelper
