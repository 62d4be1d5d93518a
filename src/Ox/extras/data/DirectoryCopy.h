// Copies a folder's files, at any depth, into another folder.
#pragma once

#include <string>

namespace Ox::DirectoryCopy {

/// Each file lands at its path relative to `dirSrc` below `dirDst`, over any file there; folders without files are
/// not made. Throws std::filesystem::filesystem_error for a missing `dirSrc` or a file that cannot be copied.
void Copy(const std::string& dirSrc, const std::string& dirDst);

} // namespace Ox::DirectoryCopy
