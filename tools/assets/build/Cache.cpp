/*
 * Files each result under the MD5 of its recipe, in a subfolder named after the first two digits,
 * and calls the maker only on a miss.
 */
#include "assets/build/Cache.h"

#include <md5.h>

namespace Assets {

std::string hashOf(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

std::string Cache::obtain(std::string_view recipe, const std::function<std::string()>& make) const {
    const Path file = folder / hashOf(recipe).insert(2, "/");
    // An empty file counts as a miss, so an empty result is made again each time.
    if (auto kept = tryReadFile(file); kept && !kept->empty()) return std::move(*kept);
    std::string made = make();
    writeFile(file, made);
    return made;
}

} // namespace Assets
