/*
 * Holds the one installed advert adapter, with a silent base object answering until there is one.
 * Installing another destroys the last, so call `ins()` afresh rather than keep its reference.
 */
#include "Common/services/Ad.h"

#include "Common/services/AdCsj.h"

namespace Common {

namespace {
std::unique_ptr<Ad>& installed() {
    static std::unique_ptr<Ad> adapter;
    return adapter;
}
} // namespace

Ad& Ad::ins() {
    static Ad silent;
    return installed() ? *installed() : silent;
}

void Ad::install(std::unique_ptr<Ad> adapter) { installed() = std::move(adapter); }

void AdInit::exe() {
    Ad::install(std::make_unique<AdCsj>());
    Ad::ins().init();
}

} // namespace Common
