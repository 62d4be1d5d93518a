// The client library's process-wide start, shared by every transfer of the extras.
#pragma once

#include <curl/curl.h>

namespace Ox {

/// Thread-safe: the first caller starts the library, later ones wait for it.
inline void initCurlOnce() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

} // namespace Ox
