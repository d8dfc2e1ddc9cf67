/*
 * Opens libcurl.so.4 on the first call, once across threads through the static's initialisation,
 * and looks up every function that ROVANTA_CURL_FUNCTIONS names.
 */
#include "platform/net/CurlLibrary.h"

namespace platform {

const CurlFunctions& curl() {
    static const auto loaded = loadFunctions<CurlFunctions>(
        "libcurl.so.4", [](const SharedLibrary& library, CurlFunctions& functions, std::string& whyNot) {
            return true ROVANTA_CURL_FUNCTIONS(ROVANTA_FIND_FUNCTION);
        });
    return requiredFunctions(loaded);
}

} // namespace platform
