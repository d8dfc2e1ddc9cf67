/*
 * Turns a failed curl transfer into one URL error code. codeFor chooses by curl's result code,
 * then refines two families by what was captured alongside it: a connect failure by the socket
 * errno, a certificate failure by OpenSSL's verification result. Any result not listed, CURLE_OK
 * included, becomes URLErrorUnknown.
 */
#include "platform/net/CurlErrorMapping.h"

#include "platform/net/URLError.h"

#include <cerrno>
#include <openssl/x509_vfy.h>

namespace platform {

namespace {

// Date failures keep their own codes; the five issuer and self-signed cases all mean no trusted
// root was reached.
URLErrorCode codeForCertificate(long verifyResult) {
    switch (verifyResult) {
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return URLErrorServerCertificateHasBadDate;
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return URLErrorServerCertificateNotYetValid;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return URLErrorServerCertificateHasUnknownRoot;
    default:
        // Verification passed but curl refused the peer: its name does not match the host (or
        // another check failed, X509_V_ERR_HOSTNAME_MISMATCH when the certificate names no host
        // among its alternative names); anything else that fails verification lands here too.
        return URLErrorServerCertificateUntrusted;
    }
}

// Only a down or unreachable network counts as offline; ECONNREFUSED, or an errno of 0, gives
// cannot connect.
URLErrorCode codeForConnectFailure(long osErrno) {
    switch (osErrno) {
    case ENETUNREACH:
    case ENETDOWN:
        return URLErrorNotConnectedToInternet;
    default:
        return URLErrorCannotConnectToHost;
    }
}

URLErrorCode codeFor(const CurlFailure& failure) {
    switch (failure.result) {
    case CURLE_OPERATION_TIMEDOUT:
        return URLErrorTimedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return URLErrorCannotFindHost;
    case CURLE_COULDNT_CONNECT:
        return codeForConnectFailure(failure.osErrno);
    // HTTP/2 and HTTP/3 protocol errors count as a lost connection, as a broken send or receive
    // does.
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
        return URLErrorNetworkConnectionLost;
    case CURLE_FILESIZE_EXCEEDED:
        return URLErrorDataLengthExceedsMaximum;
    case CURLE_URL_MALFORMAT:
        return URLErrorBadURL;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return URLErrorUnsupportedURL;
    // These four depend on the verification result, which can be 0: a pinned-key mismatch on a
    // chain that verified falls to the default and gives Untrusted.
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return codeForCertificate(failure.verifyResult);
    case CURLE_SSL_CLIENTCERT:
        return URLErrorClientCertificateRequired;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
        return URLErrorSecureConnectionFailed;
    default:
        return URLErrorUnknown;
    }
}

} // namespace

// The only public entry point; codeFor and its helpers stay in this file.
Error urlErrorForCurlFailure(const CurlFailure& failure) {
    return makeURLError(codeFor(failure));
}

} // namespace platform
