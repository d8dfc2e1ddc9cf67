/*
 * Maps URL error codes to fixed English descriptions and builds Error values from them;
 * isSecureConnectionError judges a code by its numeric range alone.
 */
#include "platform/net/URLError.h"

namespace platform {

namespace {

const char* descriptionOf(URLErrorCode code) {
    switch (code) {
    case URLErrorBadURL:
        return "The URL is not valid.";
    case URLErrorTimedOut:
        return "The request timed out.";
    case URLErrorUnsupportedURL:
        return "The URL is not supported.";
    case URLErrorCannotFindHost:
        return "A server with the specified hostname could not be found.";
    case URLErrorCannotConnectToHost:
        return "Could not connect to the server.";
    case URLErrorNetworkConnectionLost:
        return "The network connection was lost.";
    case URLErrorNotConnectedToInternet:
        return "The Internet connection appears to be offline.";
    case URLErrorDataLengthExceedsMaximum:
        return "The resource exceeds the maximum size.";
    case URLErrorSecureConnectionFailed:
        return "A TLS error has occurred and a secure connection to the server cannot be made.";
    case URLErrorServerCertificateHasBadDate:
        return "The certificate for this server has expired.";
    case URLErrorServerCertificateUntrusted:
        return "The certificate for this server is invalid.";
    case URLErrorServerCertificateHasUnknownRoot:
        return "The certificate for this server was signed by an unknown certifying authority.";
    case URLErrorServerCertificateNotYetValid:
        return "The certificate for this server is not yet valid.";
    case URLErrorClientCertificateRejected:
        return "The server did not accept the certificate.";
    case URLErrorClientCertificateRequired:
        return "The server requires a client certificate.";
    // A code not listed, including any other number held in the long-based enum, also gets the
    // unknown description.
    case URLErrorUnknown:
        break;
    }
    return "An unknown error occurred.";
}

} // namespace

Error makeURLError(URLErrorCode code) {
    return Error{URLErrorDomain, code, descriptionOf(code)};
}

bool isSecureConnectionError(long code) {
    // The codes are negative, so the range reads backwards: -1206 through -1200 pass, while -1199
    // and -1207 do not. Any long works, not only the enum's values.
    return code <= URLErrorSecureConnectionFailed && code >= URLErrorClientCertificateRequired;
}

} // namespace platform
