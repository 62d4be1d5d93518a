// The values that a build gives the framework's file formats (see settings.cmake): none is written into the code.
#pragma once

#include <cstdint>
#include <string>

namespace Ox::ExtrasSettings {

/// The key of scrambled data files; only its low byte counts.
int32_t dataScrambleKey();
/// The password of packed sample archives.
std::string sampleArchivePassword();

} // namespace Ox::ExtrasSettings
