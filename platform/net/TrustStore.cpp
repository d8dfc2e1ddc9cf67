#include "platform/net/TrustStore.h"

#include "platform/net/CurlLibrary.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>

namespace platform {

namespace {

// The bundle curl reads the system's certificates from when it is given no anchors of its own.
std::filesystem::path systemBundlePath() {
    const curl_version_info_data* info = curl().curl_version_info(CURLVERSION_NOW);
    if (info && info->age >= CURLVERSION_SEVENTH && info->cainfo)
        return info->cainfo;
    return "/etc/ssl/certs/ca-certificates.crt";
}

// Adds every certificate of a PEM file; false when the file cannot be read. A readable file holding
// text that is not a certificate adds nothing and is no error.
bool addCertificates(X509_STORE* store, const std::filesystem::path& path) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_file(path.c_str(), "rb"), &BIO_free);
    if (!bio) {
        ERR_clear_error();
        return false;
    }
    while (X509* certificate = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
        // A certificate listed twice is refused by the store; the first copy stands.
        X509_STORE_add_cert(store, certificate);
        X509_free(certificate);
    }
    // The end of the text also leaves an error behind.
    ERR_clear_error();
    return true;
}

} // namespace

std::shared_ptr<const TrustStore> TrustStore::load(const std::filesystem::path& caFile) {
    auto trust = std::make_shared<TrustStore>(X509_STORE_new());
    if (!trust->store())
        return nullptr;
    // As curl sets up its own stores: a certificate of the store is an anchor even when it is not a
    // root, and the store's certificates are looked at before those the peer sent.
    X509_STORE_set_flags(trust->store(), X509_V_FLAG_PARTIAL_CHAIN | X509_V_FLAG_TRUSTED_FIRST);
    // A machine without the bundle trusts the named file alone.
    addCertificates(trust->store(), systemBundlePath());
    if (!caFile.empty() && !addCertificates(trust->store(), caFile))
        return nullptr;
    return trust;
}

} // namespace platform
