/*
 * Checks that urlErrorForCurlFailure turns a curl failure into the platform's URL error code. A
 * failure carries the curl result and, where the row gives them, an OS errno and a certificate
 * verification result. Every row must also come back in "URLErrorDomain" with a non-empty
 * description.
 */
#include "platform/net/CurlErrorMapping.h"
#include "platform/net/URLError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <openssl/x509_vfy.h>

namespace net_error_mapping_test {
namespace {

using namespace platform;

TEST(NetErrorMappingTest, CurlFailuresBecomeThePlatformCodes) {
    struct Case {
        CurlFailure failure;
        long code;
    };
    // The same curl result can map to different codes depending on the extra fields.
    // CURLE_COULDNT_CONNECT splits on errno between refused and unreachable, and
    // CURLE_PEER_FAILED_VERIFICATION splits on the X509 result. An X509_V_OK verification result
    // with that failure still counts as untrusted, and CURLE_OUT_OF_MEMORY falls through to
    // URLErrorUnknown.
    const Case cases[] = {
        {{CURLE_OPERATION_TIMEDOUT}, URLErrorTimedOut},
        {{CURLE_COULDNT_RESOLVE_HOST}, URLErrorCannotFindHost},
        {{CURLE_COULDNT_CONNECT, ECONNREFUSED}, URLErrorCannotConnectToHost},
        {{CURLE_COULDNT_CONNECT, ENETUNREACH}, URLErrorNotConnectedToInternet},
        {{CURLE_RECV_ERROR, ECONNRESET}, URLErrorNetworkConnectionLost},
        {{CURLE_GOT_NOTHING}, URLErrorNetworkConnectionLost},
        {{CURLE_PARTIAL_FILE}, URLErrorNetworkConnectionLost},
        {{CURLE_SSL_CONNECT_ERROR}, URLErrorSecureConnectionFailed},
        {{CURLE_PEER_FAILED_VERIFICATION, 0, X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY},
         URLErrorServerCertificateHasUnknownRoot},
        {{CURLE_PEER_FAILED_VERIFICATION, 0, X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT},
         URLErrorServerCertificateHasUnknownRoot},
        {{CURLE_PEER_FAILED_VERIFICATION, 0, X509_V_ERR_CERT_HAS_EXPIRED},
         URLErrorServerCertificateHasBadDate},
        {{CURLE_PEER_FAILED_VERIFICATION, 0, X509_V_ERR_CERT_NOT_YET_VALID},
         URLErrorServerCertificateNotYetValid},
        {{CURLE_PEER_FAILED_VERIFICATION, 0, X509_V_OK}, URLErrorServerCertificateUntrusted}, // host name
        // No alternative name: refused by the transport's own check.
        {{CURLE_PEER_FAILED_VERIFICATION, 0, X509_V_ERR_HOSTNAME_MISMATCH},
         URLErrorServerCertificateUntrusted},
        {{CURLE_FILESIZE_EXCEEDED}, URLErrorDataLengthExceedsMaximum},
        {{CURLE_SSL_CLIENTCERT}, URLErrorClientCertificateRequired},
        {{CURLE_UNSUPPORTED_PROTOCOL}, URLErrorUnsupportedURL},
        {{CURLE_OUT_OF_MEMORY}, URLErrorUnknown},
    };
    for (const auto& c : cases) {
        const Error error = urlErrorForCurlFailure(c.failure);
        // The loop has no index, so the message prints the curl result and errno to identify a
        // failing row.
        EXPECT_EQ(error.code, c.code) << "curl " << c.failure.result << ", errno " << c.failure.osErrno;
        EXPECT_EQ(error.domain, "URLErrorDomain");
        EXPECT_FALSE(error.description.empty());
    }
}

} // namespace
} // namespace net_error_mapping_test
