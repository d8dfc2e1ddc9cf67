#pragma once

#include "platform/net/URLTransport.h"

#include <mutex>
#include <optional>

namespace platform {

// The reporting half of a transfer, shared by the back ends: passes each report to its callback
// unless the transfer has ended or was cancelled, and releases the callbacks at the end. Reports
// are made on the main thread; cancel() and the queries are safe from any thread.
class URLTransferReporter {
public:
    explicit URLTransferReporter(URLTransferCallbacks callbacks) : callbacks_(std::move(callbacks)) {}

    void response(const HTTPResponse& response);
    void data(const std::vector<std::uint8_t>& bytes);
    void sentBodyData(std::int64_t written, std::int64_t totalWritten, std::int64_t totalExpected);
    // The last report: the callbacks are released after it.
    void finish();
    void failure(const Error& error);

    // Ends reporting without a last report; returns false when it had already ended.
    bool cancel();
    bool isCancelled() const;
    // Finished, failed or cancelled.
    bool hasEnded() const;

private:
    // A copy of the callbacks while reporting goes on, else nothing; copied so that a callback may
    // cancel the transfer while it runs.
    std::optional<URLTransferCallbacks> live() const;
    std::optional<URLTransferCallbacks> takeForLastReport();

    mutable std::mutex mutex_;
    URLTransferCallbacks callbacks_;
    bool ended_ = false;
    bool cancelled_ = false;
};

} // namespace platform
