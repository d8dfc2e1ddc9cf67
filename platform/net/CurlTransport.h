#pragma once

#include "platform/net/CurlTrust.h"
#include "platform/net/URLTransport.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class CurlEngine;

// The real transport: HTTPS only, through libcurl, on one worker thread of its own that runs every
// transfer of this transport (started with the first transfer, joined by the destructor). Reports
// reach the callbacks through the main run loop.
//
// Certificates are always verified, peer and host name, against the system's trust store and, when
// one is named, the certificates of a CA file as well (how tests and the demo trust a local bank).
// Redirects are not followed.
//
// Connections: the certificates are parsed once per CA file. Transfers of the same trust reuse the
// connections earlier ones left open and resume their TLS sessions; a new CA file starts afresh, so
// nothing verified under the old trust serves a transfer under the new one.
//
// Time: curl never gives up on a transfer that is slow or silent; the owner of a transfer counts
// idle time and cancels. The one limit here is on making the connection, kConnectTimeLimit, well
// above any idle time-out of the client.
//
// Size: a reply body longer than kLargestReply is not read. Curl refuses it when its length is
// announced, otherwise the transfer is cut as the first byte past the limit arrives; either way the
// transfer fails with URLErrorDataLengthExceedsMaximum, and no byte past the limit is reported.
//
// Destroying the transport ends its transfers as a cancel would: nothing more is reported.
class CurlTransport final : public URLTransport {
public:
    static constexpr std::chrono::seconds kConnectTimeLimit{300};
    // The longest reply body read, in bytes: far above any reply of the bank's protocol, and low
    // enough that a server cannot fill the device's memory.
    static constexpr std::size_t kLargestReply = 1024 * 1024;

    // Takes the CA file from $ROVANTA_CA_FILE when it is set and not empty.
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    std::shared_ptr<URLTransfer> start(HTTPRequest request, URLTransferCallbacks callbacks) override;

    // Trusts the certificates of this PEM file besides the system's, for transfers started
    // afterwards; an empty path trusts the system's alone. A file that cannot be read makes every
    // later transfer fail with URLErrorSecureConnectionFailed rather than quietly trust less.
    void setCAFile(std::filesystem::path path);
    const std::filesystem::path& caFile() const { return caFile_; }

private:
    // The trust of the CA file, loaded by the first transfer after it was named.
    const CurlTrust& trust();

    std::filesystem::path caFile_;
    std::optional<CurlTrust> trust_;
    // Goes first: its transfers end before the trust they share.
    std::shared_ptr<CurlEngine> engine_;
};

} // namespace platform
