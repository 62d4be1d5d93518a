#include "Ox/extras/data/Settings.h"

namespace Ox::ExtrasSettings {

int32_t dataScrambleKey() { return BISTRO_DATA_SCRAMBLE_KEY; }
std::string sampleArchivePassword() { return BISTRO_SAMPLE_ARCHIVE_PASSWORD; }

} // namespace Ox::ExtrasSettings
