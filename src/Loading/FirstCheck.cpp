/*
 * Reads a stored flag and, while it is still 0, sets it and saves at once.
 */
#include "Loading/FirstCheck.h"

#include "Ox/data/DataPersist.h"

namespace Loading::FirstCheck {

bool exe() {
    if (Ox::DataPersist::getInt(FirstFlagKey) != 0) return false;
    Ox::DataPersist::setInt(FirstFlagKey, 1);
    Ox::DataPersist::save();
    return true;
}

} // namespace Loading::FirstCheck
