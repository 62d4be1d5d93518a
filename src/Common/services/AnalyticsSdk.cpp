/*
 * Serves one in-memory analytics object, made on first use.
 */
#include "Common/services/AnalyticsSdk.h"

namespace Common {

AnalyticsSdk& AnalyticsSdk::platform() {
    static LocalAnalytics local;
    return local;
}

} // namespace Common
