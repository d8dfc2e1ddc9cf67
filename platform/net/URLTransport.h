#pragma once

#include "platform/foundation/Error.h"
#include "platform/net/HTTPRequest.h"
#include "platform/net/HTTPResponse.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// What a transfer reports, each on the main run loop, in this order: at most one response, then
// data in the order it arrived (upload progress may come between), then exactly one of finish or
// failure, unless the transfer is cancelled first. HTTP error statuses are responses, not failures.
// The transfer holds the callbacks (and whatever they capture) until it finishes, fails or is
// cancelled, and lets them go then. Any of them may be empty.
struct URLTransferCallbacks {
    std::function<void(const HTTPResponse&)> didReceiveResponse;
    std::function<void(const std::vector<std::uint8_t>&)> didReceiveData;
    // Bytes of the body written since the last report, written so far, and to write in all.
    std::function<void(std::int64_t, std::int64_t, std::int64_t)> didSendBodyData;
    std::function<void()> didFinish;
    // An error of URLErrorDomain (platform/net/URLError.h).
    std::function<void(const Error&)> didFail;
};

// One running request. Main thread only.
class URLTransfer {
public:
    virtual ~URLTransfer() = default;
    // Stops the transfer at any moment; nothing is reported afterwards and the callbacks are
    // released at once. Cancelling twice, or after the end, does nothing.
    virtual void cancel() = 0;
};

// Starts transfers. The shared transport is the real one (HTTPS through libcurl) until a test
// installs another; setShared(nullptr) brings the real one back.
class URLTransport {
public:
    virtual ~URLTransport() = default;

    // Starts sending `request` and returns its transfer at once; every report comes later, from
    // the main run loop, never from inside start(). Main thread only.
    virtual std::shared_ptr<URLTransfer> start(HTTPRequest request, URLTransferCallbacks callbacks) = 0;

    static URLTransport& shared();
    static void setShared(std::shared_ptr<URLTransport> transport);
};

} // namespace platform
