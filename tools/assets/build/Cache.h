// Costly results, kept under a hash of everything that went into them. Any number of builds may share one cache.
#pragma once

#include <functional>

#include "assets/build/Disk.h"

namespace Assets {

/// 32 hexadecimal digits.
std::string hashOf(std::string_view bytes);

class Cache {
public:
    explicit Cache(Path folder) : folder(std::move(folder)) {}

    /// What `make` gave for this recipe, now or in an earlier build. The recipe must spell out all that `make` reads,
    /// and begin with a version that goes up whenever its code gives different results.
    std::string obtain(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    Path folder;
};

} // namespace Assets
