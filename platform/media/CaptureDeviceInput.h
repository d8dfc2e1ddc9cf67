#pragma once

#include <memory>
#include <string>

namespace platform {

class CaptureDevice;

// Feeds a camera's pictures into a capture session.
class CaptureDeviceInput {
public:
    // The input of the device; null with a description of the fault in `error` (when given) when
    // there is no device or the camera cannot be opened.
    static std::shared_ptr<CaptureDeviceInput> create(const std::shared_ptr<CaptureDevice>& device,
                                                      std::string* error);

    explicit CaptureDeviceInput(std::shared_ptr<CaptureDevice> device) : device_(std::move(device)) {}
    const std::shared_ptr<CaptureDevice>& device() const { return device_; }

private:
    std::shared_ptr<CaptureDevice> device_;
};

} // namespace platform
