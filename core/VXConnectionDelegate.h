#pragma once

#include "platform/foundation/Error.h"

#include <cstdint>
#include <vector>

class VXConnection;

// Receives the outcomes of a VXConnection, on the main thread. Every message is optional (the
// bodies are empty). After connectionStart, exactly one of connectionTimeOut,
// connectionFailedWithError and connectionFinishedWithData ends the request, unless the connection
// is invalidated first; progress and upload messages come only before that end.
class VXConnectionDelegate {
public:
    virtual ~VXConnectionDelegate() = default;

    // The transfer has been created; the idle timer starts right after.
    virtual void connectionStart(VXConnection&) {}
    // No data arrived for `timeout` seconds; the transfer has been abandoned.
    virtual void connectionTimeOut(VXConnection&) {}
    // The transport failed (error of platform::URLErrorDomain); HTTP error statuses are not failures.
    virtual void connectionFailedWithError(VXConnection&, const platform::Error&) {}
    // The whole reply arrived; `data` is every byte received. The status is in response().
    virtual void connectionFinishedWithData(VXConnection&, const std::vector<std::uint8_t>&) {}
    // Data arrived; `count` is the number of reply bytes received so far.
    virtual void connectionProgressChanged(VXConnection&, std::int64_t) {}
    // Upload progress as the transport reports it: bytes written since the last report, written so
    // far, and to write in all.
    virtual void connectionDidSendBodyDataTotalBytesWrittenTotalBytesExpectedToWrite(VXConnection&,
                                                                                     std::int64_t,
                                                                                     std::int64_t,
                                                                                     std::int64_t) {}
};
