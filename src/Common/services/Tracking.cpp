/*
 * Owns the one adapter behind `Tracking::ins`, a silent base object at first. Installing another
 * destroys it, so no reference from `ins` may be kept across `install`.
 */
#include "Common/services/Tracking.h"

#include "Common/services/Tracking_Umeng.h"

namespace Common {

namespace {
std::unique_ptr<Tracking>& installed() {
    static std::unique_ptr<Tracking> adapter = std::make_unique<Tracking>();
    return adapter;
}
} // namespace

Tracking& Tracking::ins() { return *installed(); }

void Tracking::install(std::unique_ptr<Tracking> adapter) { installed() = std::move(adapter); }

void TrackingInit::exe() {
    Tracking::install(std::make_unique<Tracking_Umeng>());
    Tracking::ins().init();
}

} // namespace Common
