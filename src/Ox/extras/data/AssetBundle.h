// A set of assets loaded together from one file, as the caller's loader provides them.
#pragma once

#include <any>
#include <memory>
#include <string>

namespace Ox {

class AssetBundle {
public:
    virtual ~AssetBundle() = default;
    /// The asset at the path, of whatever type it is; empty when the bundle holds none.
    virtual std::any load(const std::string& path) = 0;
    /// Releases the bundle, and with `loadedAssets` everything that was loaded from it.
    virtual void unload(bool loadedAssets) = 0;
};
using AssetBundleRef = std::shared_ptr<AssetBundle>;

} // namespace Ox
