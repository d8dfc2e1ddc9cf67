#include "platform/net/CurlTLSPolicy.h"

#include "platform/net/CurlLibrary.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace platform {

namespace {

// OpenSSL's verification callback: the chain's own result stands, and a server certificate that
// passed it still fails when it names no host among its alternative names.
int verifyCertificate(int preverified, X509_STORE_CTX* context) {
    if (!preverified || X509_STORE_CTX_get_error_depth(context) != 0)
        return preverified;
    if (namesHostsInAlternativeNames(X509_STORE_CTX_get_current_cert(context)))
        return 1;
    X509_STORE_CTX_set_error(context, X509_V_ERR_HOSTNAME_MISMATCH);
    return 0;
}

// Called by curl with each TLS context it makes for a new connection, after its own settings.
CURLcode configureContext(CURL*, void* sslContext, void* trusted) {
    auto* context = static_cast<SSL_CTX*>(sslContext);
    // The store that verifies the peer, apart from the context's own: curl keeps that one (and may
    // hand it from connection to connection), so the trust store is never touched by curl nor
    // replaced by a store of another trust.
    if (SSL_CTX_set1_verify_cert_store(context, static_cast<X509_STORE*>(trusted)) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, &verifyCertificate);
    return CURLE_OK;
}

} // namespace

bool namesHostsInAlternativeNames(X509* certificate) {
    if (!certificate)
        return false;
    auto* names =
        static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr));
    if (!names)
        return false;
    bool namesAHost = false;
    for (int i = 0; i < sk_GENERAL_NAME_num(names) && !namesAHost; ++i) {
        const GENERAL_NAME* name = sk_GENERAL_NAME_value(names, i);
        namesAHost = name->type == GEN_DNS || name->type == GEN_IPADD;
    }
    GENERAL_NAMES_free(names);
    return namesAHost;
}

bool applyTLSPolicy(CURL* easy, X509_STORE* trusted) {
    bool ok = true;
    const auto check = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
    check(curl().curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2)));
    check(curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
    check(curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
    // The store replaces whatever curl would read: no bundle and no folder of its own.
    check(curl().curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr));
    check(curl().curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr));
    check(curl().curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, trusted));
    check(curl().curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &configureContext));
    return ok;
}

} // namespace platform
