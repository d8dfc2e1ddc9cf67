#pragma once

#include "platform/foundation/Error.h"

#include <curl/curl.h>

namespace platform {

// What curl tells about a failed transfer.
struct CurlFailure {
    CURLcode result = CURLE_OK;
    // The system's errno of the last socket operation (CURLINFO_OS_ERRNO), 0 when none.
    long osErrno = 0;
    // OpenSSL's certificate verification result (CURLINFO_SSL_VERIFYRESULT), 0 when it passed or
    // never ran.
    long verifyResult = 0;
};

// The URLErrorDomain error for a failed transfer: -1001 timed out, -1003 host not found,
// -1004 cannot connect, -1005 connection lost, -1009 offline (no route to any network), -1103 a
// reply that announces more than the transport reads, -1000/-1002 bad or unsupported URL, -1200
// for a failed TLS handshake (an old TLS version among others), -1201/-1204 for a certificate out
// of its dates, -1203 for an unknown certifying authority, -1202 for any other certificate that
// does not verify (a host name that does not match above all, or a certificate that names its
// host only as its common name), -1206 for a client certificate asked for; -1 for everything else.
Error urlErrorForCurlFailure(const CurlFailure& failure);

} // namespace platform
