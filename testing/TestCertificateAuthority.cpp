/*
 * Makes a self-signed certificating authority and server certificates signed by it with OpenSSL,
 * returning them as PEM text. Every certificate follows the same path: newKey makes a P-256 key,
 * newCertificate fills in the serial, validity, public key and names, addExtension adds the
 * X.509v3 extensions, X509_sign signs with the issuer's key, and pemOf serialises the result. The
 * authority's key and certificate live in Keys behind a pointer, so the header needs no OpenSSL
 * types. Any OpenSSL failure throws through require.
 */
#include "testing/TestCertificateAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <stdexcept>

namespace testing_support {

namespace {

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertificatePointer = std::unique_ptr<X509, decltype(&X509_free)>;

void require(bool ok, const char* what) {
    // Making test certificates cannot fail on a sound machine; if it does, the test cannot run.
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

// EVP_PKEY_Q_keygen is the OpenSSL 3 shortcut that makes a key of the named type and curve in one
// call.
KeyPointer newKey() {
    KeyPointer key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
    require(key != nullptr, "key generation");
    return key;
}

void addExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Setting the issuer and the subject lets "hash" and "keyid:always" be computed from the
    // subject's key and from the issuer's key identifier.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    require(extension != nullptr, "extension");
    // X509_add_ext keeps its own copy, so the extension built here is freed right after.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// An unsigned certificate for `subjectKey` named `commonName`, issued by `issuer` (itself when
// null); the caller adds extensions and signs it.
CertificatePointer newCertificate(EVP_PKEY* subjectKey, const std::string& commonName, X509* issuer) {
    // One process-wide atomic counter, starting at 1, so each certificate made in the process gets
    // a distinct serial, even across threads.
    static std::atomic<long> serial{1};
    CertificatePointer certificate(X509_new(), &X509_free);
    require(certificate != nullptr, "certificate");
    X509* x = certificate.get();
    // The version is zero-based, so 2 means X.509 v3, the version that can carry extensions.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial++);
    // Validity starts an hour in the past, so the certificate is already valid when it is used,
    // and ends a day from now.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
    X509_set_pubkey(x, subjectKey);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // With no issuer, the certificate names itself as issuer, which makes it self-issued.
    X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name);
    return certificate;
}

std::string pemOf(X509* certificate) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    require(PEM_write_bio_X509(bio.get(), certificate) == 1, "certificate PEM");
    char* data = nullptr;
    // BIO_get_mem_data points into the BIO's own buffer, so the text is copied into the string
    // before the BIO is freed.
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

std::string pemOf(EVP_PKEY* key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    // The private key is written with no cipher and no passphrase.
    require(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "key PEM");
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

} // namespace

struct TestCertificateAuthority::Keys {
    KeyPointer key{nullptr, &EVP_PKEY_free};
    CertificatePointer certificate{nullptr, &X509_free};
};

// The authority is its own issuer. CA:TRUE and keyCertSign let it sign other certificates, and its
// subject key identifier is what issued certificates copy through "keyid:always". Signing comes
// last, after every extension is in place.
TestCertificateAuthority::TestCertificateAuthority(const std::string& commonName)
    : keys_(std::make_unique<Keys>()) {
    keys_->key = newKey();
    keys_->certificate = newCertificate(keys_->key.get(), commonName, nullptr);
    X509* x = keys_->certificate.get();
    addExtension(x, x, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(x, x, NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(x, x, NID_subject_key_identifier, "hash");
    require(X509_sign(x, keys_->key.get(), EVP_sha256()) > 0, "authority signature");
}

// The destructor is defined here, where Keys is a complete type, because the unique_ptr to it
// needs that to delete it.
TestCertificateAuthority::~TestCertificateAuthority() = default;

std::string TestCertificateAuthority::certificatePEM() const {
    return pemOf(keys_->certificate.get());
}

TLSIdentity TestCertificateAuthority::issueServerCertificate(const std::vector<std::string>& alternativeNames,
                                                             const std::string& commonName) const {
    KeyPointer key = newKey();
    CertificatePointer certificate = newCertificate(key.get(), commonName, keys_->certificate.get());
    X509* x = certificate.get();
    std::string names;
    for (const auto& name : alternativeNames)
        names += (names.empty() ? "" : ",") + name;
    addExtension(x, keys_->certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(x, keys_->certificate.get(), NID_key_usage, "critical,digitalSignature");
    addExtension(x, keys_->certificate.get(), NID_ext_key_usage, "serverAuth");
    if (!names.empty())
        addExtension(x, keys_->certificate.get(), NID_subject_alt_name, names);
    addExtension(x, keys_->certificate.get(), NID_authority_key_identifier, "keyid:always");
    // The server certificate is signed with the authority's key, not its own; the new key goes
    // back with it in the identity.
    require(X509_sign(x, keys_->key.get(), EVP_sha256()) > 0, "server signature");
    return TLSIdentity{pemOf(x), pemOf(key.get())};
}

} // namespace testing_support
