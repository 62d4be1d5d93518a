// The outside services on their own, for a start that brings them up apart from the shared initialisation.
#include "Common/InitCommon.h"
#include "Common/services/Ad.h"
#include "Common/services/Tracking.h"

namespace Common::InitCommon {

void thirdpartySDK() {
    TrackingInit::exe();
    AdInit::exe();
}

} // namespace Common::InitCommon
