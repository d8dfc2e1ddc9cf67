/*
 * Filters the codes a session delivers down to the enabled types and hands them to the delegate
 * through its dispatch queue. Types are checked against availableMetadataObjectTypes when they are
 * set. So they must be set after the output has joined a session that has an input, or every one
 * is dropped. The queued block checks again, when it runs, that the output, session and delegate
 * still exist and that the session still runs.
 */
#include "platform/media/CaptureMetadataOutput.h"

#include "platform/media/CaptureSession.h"
#include "platform/media/CodeReader.h"
#include "platform/runloop/DispatchQueue.h"

#include <algorithm>

namespace platform {

void CaptureMetadataOutput::setMetadataObjectsDelegate(
    const std::shared_ptr<CaptureMetadataOutputObjectsDelegate>& delegate, DispatchQueue& queue) {
    delegate_ = delegate;
    queue_ = &queue;
}

std::vector<MetadataObjectType> CaptureMetadataOutput::availableMetadataObjectTypes() const {
    auto session = session_.lock();
    if (!session || session->inputs().empty())
        return {};
    return readableMetadataObjectTypes();
}

void CaptureMetadataOutput::setMetadataObjectTypes(const std::vector<MetadataObjectType>& types) {
    const auto available = availableMetadataObjectTypes();
    // Each call replaces the earlier list, keeping the caller's order minus duplicates and
    // unavailable types: with QR available, {QR, QR, Other} gives {QR}.
    enabledTypes_.clear();
    for (const auto type : types)
        if (std::find(available.begin(), available.end(), type) != available.end() &&
            std::find(enabledTypes_.begin(), enabledTypes_.end(), type) == enabledTypes_.end())
            enabledTypes_.push_back(type);
}

void CaptureMetadataOutput::deliver(const std::vector<MetadataObject>& objects) {
    std::vector<MetadataObject> reported;
    for (const auto& object : objects)
        if (std::find(enabledTypes_.begin(), enabledTypes_.end(), object.type) != enabledTypes_.end())
            reported.push_back(object);
    // With no queue set, reports are dropped rather than delivered directly.
    if (reported.empty() || !queue_)
        return;
    // The weak capture lets the output be destroyed while a report is still queued; the block then
    // does nothing.
    queue_->async([weakSelf = weak_from_this(), reported = std::move(reported)] {
        auto self = weakSelf.lock();
        if (!self)
            return;
        auto session = self->session_.lock();
        auto delegate = self->delegate_.lock();
        if (session && session->isRunning() && delegate)
            delegate->captureOutputDidOutputMetadataObjects(*self, reported);
    });
}

} // namespace platform
