#pragma once

#include "platform/media/MetadataObject.h"

#include <memory>
#include <vector>

namespace platform {

class CaptureMetadataOutput;
class CaptureSession;
class DispatchQueue;

// Hears the codes a metadata output found in a frame, on the queue given with it.
class CaptureMetadataOutputObjectsDelegate {
public:
    virtual ~CaptureMetadataOutputObjectsDelegate() = default;
    virtual void captureOutputDidOutputMetadataObjects(CaptureMetadataOutput& output,
                                                       const std::vector<MetadataObject>& objects) = 0;
};

// Reports the codes of each frame of a running session, of the types enabled on it, in the order
// they were found. Nothing is reported for a frame without such codes, nor once the session has
// stopped (a report queued before the stop is dropped).
class CaptureMetadataOutput : public std::enable_shared_from_this<CaptureMetadataOutput> {
public:
    static std::shared_ptr<CaptureMetadataOutput> create() {
        return std::make_shared<CaptureMetadataOutput>();
    }

    // Held weakly; its messages are queued on `queue` (the main queue for screens).
    void setMetadataObjectsDelegate(const std::shared_ptr<CaptureMetadataOutputObjectsDelegate>& delegate,
                                    DispatchQueue& queue);
    std::shared_ptr<CaptureMetadataOutputObjectsDelegate> metadataObjectsDelegate() const {
        return delegate_.lock();
    }

    // The types the output can report: none until it is in a session with an input, then the
    // types the camera's code reader reads (readableMetadataObjectTypes()).
    std::vector<MetadataObjectType> availableMetadataObjectTypes() const;
    // The types to report; those not available are left out. None at first.
    void setMetadataObjectTypes(const std::vector<MetadataObjectType>& types);
    const std::vector<MetadataObjectType>& metadataObjectTypes() const { return enabledTypes_; }

    // The session's way in: the codes of one frame.
    void deliver(const std::vector<MetadataObject>& objects);

private:
    friend class CaptureSession;
    std::weak_ptr<CaptureSession> session_;
    std::weak_ptr<CaptureMetadataOutputObjectsDelegate> delegate_;
    DispatchQueue* queue_ = nullptr;
    std::vector<MetadataObjectType> enabledTypes_;
};

} // namespace platform
