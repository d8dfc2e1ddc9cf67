#pragma once

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A server's certificate and private key, as PEM text.
struct TLSIdentity {
    std::string certificatePEM;
    std::string privateKeyPEM;
};

// A throw-away certifying authority made with OpenSSL for one test (P-256 keys, SHA-256
// signatures, valid from an hour ago for a day), and the server certificates it signs.
class TestCertificateAuthority {
public:
    explicit TestCertificateAuthority(const std::string& commonName);
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    // The authority's own certificate, what a client names to trust it.
    std::string certificatePEM() const;

    // A server certificate for these subject alternative names ("DNS:localhost", "IP:127.0.0.1"),
    // with this common name; no alternative names at all leaves the extension out.
    TLSIdentity issueServerCertificate(const std::vector<std::string>& alternativeNames,
                                       const std::string& commonName = "test server") const;

private:
    struct Keys;
    std::unique_ptr<Keys> keys_;
};

} // namespace testing_support
