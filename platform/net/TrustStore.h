#pragma once

#include <openssl/x509.h>

#include <filesystem>
#include <memory>

namespace platform {

// The certificates TLS connections trust, parsed once and handed to every connection that trusts
// them: the system's bundle and, when one is named, the certificates of a CA file as well.
class TrustStore {
public:
    // Nothing when the named CA file cannot be read: its connections must fail rather than quietly
    // trust less. An empty path trusts the system's bundle alone.
    static std::shared_ptr<const TrustStore> load(const std::filesystem::path& caFile);

    explicit TrustStore(X509_STORE* store) : store_(store) {}
    ~TrustStore() { X509_STORE_free(store_); }
    TrustStore(const TrustStore&) = delete;
    TrustStore& operator=(const TrustStore&) = delete;

    // Shared by every TLS context it is given to; each takes a reference of its own.
    X509_STORE* store() const { return store_; }

private:
    X509_STORE* store_;
};

} // namespace platform
