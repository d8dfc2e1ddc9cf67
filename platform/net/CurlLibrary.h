#pragma once

#include "platform/foundation/SharedLibrary.h"

#include <curl/curl.h>

// The functions of libcurl the transport calls.
#define ROVANTA_CURL_FUNCTIONS(X)                                                                            \
    X(curl_global_init)                                                                                      \
    X(curl_version_info)                                                                                     \
    X(curl_easy_init)                                                                                        \
    X(curl_easy_cleanup)                                                                                     \
    X(curl_easy_setopt)                                                                                      \
    X(curl_easy_getinfo)                                                                                     \
    X(curl_easy_strerror)                                                                                    \
    X(curl_slist_append)                                                                                     \
    X(curl_slist_free_all)                                                                                   \
    X(curl_multi_init)                                                                                       \
    X(curl_multi_cleanup)                                                                                    \
    X(curl_multi_add_handle)                                                                                 \
    X(curl_multi_remove_handle)                                                                              \
    X(curl_multi_perform)                                                                                    \
    X(curl_multi_poll)                                                                                       \
    X(curl_multi_wakeup)                                                                                     \
    X(curl_multi_info_read)                                                                                  \
    X(curl_share_init)                                                                                       \
    X(curl_share_setopt)                                                                                     \
    X(curl_share_cleanup)

namespace platform {

struct CurlFunctions {
    ROVANTA_CURL_FUNCTIONS(ROVANTA_FUNCTION_POINTER)
};

// libcurl, opened on the first call from any thread, so that a run reaches its first screen without
// the network stack and its TLS libraries. A program that cannot open it cannot have a transport:
// the process ends with the reason.
const CurlFunctions& curl();

} // namespace platform
