/*
 * Holds the one shared Social, built on the first call.
 */
#include "Ox/extras/net/Social.h"

namespace Ox {

Social& Social::Instance() {
    static Social m_Ins;
    return m_Ins;
}

} // namespace Ox
