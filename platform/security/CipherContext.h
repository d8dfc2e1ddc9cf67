#pragma once

#include <openssl/evp.h>

#include <memory>

namespace platform {

// An OpenSSL cipher context that frees itself; both AES modes use one per call.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

} // namespace platform
