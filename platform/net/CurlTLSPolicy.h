#pragma once

#include <curl/curl.h>
#include <openssl/x509.h>

namespace platform {

// The TLS rules of every transfer, whatever the machine's OpenSSL configuration allows:
// - TLS 1.2 or newer;
// - the peer's certificate verified against the trust store's certificates, and no others, and its
//   name against the URL's host;
// - the server's certificate names its host among its subject alternative names. OpenSSL under curl
//   falls back to the subject's common name when a certificate has no such name; that fallback is
//   refused here, so a certificate naming the host only as its common name fails as a certificate
//   for another host does (X509_V_ERR_HOSTNAME_MISMATCH).
// Every TLS context curl makes for the transfer's connections verifies its peer with `trusted`, of
// which it takes a reference; curl reads no certificate file of its own. Connections curl keeps or
// sessions it resumes were verified the same way when they were made.
// False when curl refused one of the settings: the transfer must not start.
bool applyTLSPolicy(CURL* easy, X509_STORE* trusted);

// Whether the certificate holds a subject alternative name that can name a host: a DNS name or an
// IP address.
bool namesHostsInAlternativeNames(X509* certificate);

} // namespace platform
