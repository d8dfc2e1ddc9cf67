#pragma once

#include <curl/curl.h>

#include <array>
#include <mutex>

namespace platform {

// What transfers keep for the ones after them: open connections, TLS sessions to resume and DNS
// answers. One share serves the transfers of one trust store and no others, so a connection or a
// session verified under one set of trusted certificates is never taken up under another.
//
// Transfers run on the engine's worker thread, but a transfer may let go of its handle on another
// thread: every use of the share is locked.
class CurlShare {
public:
    CurlShare();
    // Closes the connections kept. Only once no transfer uses the share.
    ~CurlShare();
    CurlShare(const CurlShare&) = delete;
    CurlShare& operator=(const CurlShare&) = delete;

    // Nothing when curl could not make or set up the share: transfers then keep nothing.
    CURLSH* handle() const { return share_; }

private:
    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self);
    static void unlock(CURL*, curl_lock_data data, void* self);

    CURLSH* share_ = nullptr;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks_;
};

} // namespace platform
