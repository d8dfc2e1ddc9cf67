/*
 * Makes one curl share for connections, TLS sessions and DNS answers, guarded by one mutex per
 * kind of lock data. If any setting is refused, the share is freed and handle() returns null.
 */
#include "platform/net/CurlShare.h"

#include "platform/foundation/Log.h"
#include "platform/net/CurlLibrary.h"

namespace platform {

CurlShare::CurlShare() : share_(curl().curl_share_init()) {
    if (!share_)
        return;
    bool ok = true;
    // Each curl call still runs, but once one fails ok stays false.
    const auto check = [&ok](CURLSHcode code) { ok = ok && code == CURLSHE_OK; };
    check(curl().curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &CurlShare::lock));
    check(curl().curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &CurlShare::unlock));
    // curl hands this pointer back to lock and unlock, so the object must stay where it is for the
    // share's lifetime.
    check(curl().curl_share_setopt(share_, CURLSHOPT_USERDATA, this));
    check(curl().curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT));
    check(curl().curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION));
    check(curl().curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS));
    if (!ok) {
        log("URL transport: curl could not share connections between transfers");
        curl().curl_share_cleanup(share_);
        share_ = nullptr;
    }
}

CurlShare::~CurlShare() {
    if (share_)
        curl().curl_share_cleanup(share_);
}

void CurlShare::lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    // Shared and exclusive access both take the same mutex. at() throws rather than index past the
    // array for a data value at or above CURL_LOCK_DATA_LAST.
    static_cast<CurlShare*>(self)->locks_.at(static_cast<std::size_t>(data)).lock();
}

void CurlShare::unlock(CURL*, curl_lock_data data, void* self) {
    static_cast<CurlShare*>(self)->locks_.at(static_cast<std::size_t>(data)).unlock();
}

} // namespace platform
