// Where the asset bundles of the running platform sit in the data folder.
#pragma once

#include <string>

namespace Ox::AssetBundlePathHelper {

/// The data folder, "/abs_{platform}/", then `path`; a platform without bundles puts nothing between them.
std::string GetPath(const std::string& path);

} // namespace Ox::AssetBundlePathHelper
