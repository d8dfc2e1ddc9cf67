#include "platform/net/CurlLibrary.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

const CurlFunctions& curl() {
    static const auto curl = loadFunctions<CurlFunctions>(
        "libcurl.so.4", [](const SharedLibrary& library, CurlFunctions& functions, std::string& whyNot) {
            return true ROVANTA_CURL_FUNCTIONS(ROVANTA_FIND_FUNCTION);
        });
    if (!curl.loaded) {
        std::fprintf(stderr, "rovanta: cannot load the network library: %s\n", curl.whyNot.c_str());
        std::abort();
    }
    return curl.functions;
}

} // namespace platform
