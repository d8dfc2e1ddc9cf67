/*
 * Guards one transfer's callbacks with a mutex and an ended flag. Progress reports copy the
 * callbacks under the lock and call the copy outside it. finish() and failure() take the callbacks
 * out and set ended, so at most one last report ever runs. cancel() sets ended and cancelled and
 * drops the callbacks without calling any of them.
 */
#include "platform/net/URLTransferReporter.h"
#include <utility>

namespace platform {

std::optional<URLTransferCallbacks> URLTransferReporter::live() const {
    std::lock_guard lock(mutex_);
    if (ended_)
        return std::nullopt;
    return callbacks_;
}

std::optional<URLTransferCallbacks> URLTransferReporter::takeForLastReport() {
    std::lock_guard lock(mutex_);
    // A second last report, or one after cancel(), finds ended set and calls nothing.
    if (ended_)
        return std::nullopt;
    ended_ = true;
    // Leaves callbacks_ empty; the taken callbacks are destroyed with the caller's optional, after
    // the last report returns.
    return std::exchange(callbacks_, {});
}

void URLTransferReporter::response(const HTTPResponse& response) {
    // A cancel made on another thread after the copy is taken does not stop this one call.
    if (auto callbacks = live(); callbacks && callbacks->didReceiveResponse)
        callbacks->didReceiveResponse(response);
}

void URLTransferReporter::data(const std::vector<std::uint8_t>& bytes) {
    if (auto callbacks = live(); callbacks && callbacks->didReceiveData)
        callbacks->didReceiveData(bytes);
}

void URLTransferReporter::sentBodyData(std::int64_t written, std::int64_t totalWritten,
                                       std::int64_t totalExpected) {
    if (auto callbacks = live(); callbacks && callbacks->didSendBodyData)
        callbacks->didSendBodyData(written, totalWritten, totalExpected);
}

void URLTransferReporter::finish() {
    if (auto callbacks = takeForLastReport(); callbacks && callbacks->didFinish)
        callbacks->didFinish();
}

void URLTransferReporter::failure(const Error& error) {
    if (auto callbacks = takeForLastReport(); callbacks && callbacks->didFail)
        callbacks->didFail(error);
}

bool URLTransferReporter::cancel() {
    URLTransferCallbacks released;
    {
        std::lock_guard lock(mutex_);
        // Returns false after finish() or failure() as well, and then leaves cancelled_ as it was.
        if (ended_)
            return false;
        ended_ = true;
        cancelled_ = true;
        released = std::exchange(callbacks_, {});
    }
    // `released` (and what the callbacks captured) goes away here, outside the lock.
    return true;
}

bool URLTransferReporter::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

bool URLTransferReporter::hasEnded() const {
    std::lock_guard lock(mutex_);
    return ended_;
}

} // namespace platform
