#pragma once

#include "platform/foundation/Error.h"

namespace platform {

// The domain of every failure a URL transfer reports.
inline constexpr const char* URLErrorDomain = "URLErrorDomain";

// The phone platform's codes for failed URL transfers; screens test them by number.
enum URLErrorCode : long {
    URLErrorUnknown = -1,
    URLErrorBadURL = -1000,
    URLErrorTimedOut = -1001,
    URLErrorUnsupportedURL = -1002,
    URLErrorCannotFindHost = -1003,
    URLErrorCannotConnectToHost = -1004,
    URLErrorNetworkConnectionLost = -1005,
    URLErrorNotConnectedToInternet = -1009,
    URLErrorDataLengthExceedsMaximum = -1103,
    URLErrorSecureConnectionFailed = -1200,
    URLErrorServerCertificateHasBadDate = -1201,
    URLErrorServerCertificateUntrusted = -1202,
    URLErrorServerCertificateHasUnknownRoot = -1203,
    URLErrorServerCertificateNotYetValid = -1204,
    URLErrorClientCertificateRejected = -1205,
    URLErrorClientCertificateRequired = -1206,
};

// An error of URLErrorDomain with the code's standard description.
Error makeURLError(URLErrorCode code);

// True for the codes of a failed secure connection (-1200 to -1206).
bool isSecureConnectionError(long code);

} // namespace platform
