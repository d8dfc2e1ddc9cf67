/*
 * Makes a camera input only when a device is given and CameraFeed's hardware does not mark input
 * as failing. Otherwise it returns null and, if the caller passed a string, fills it with the
 * fault text.
 */
#include "platform/media/CaptureDeviceInput.h"

#include "platform/media/CameraFeed.h"
#include "platform/media/CaptureDevice.h"

namespace platform {

std::shared_ptr<CaptureDeviceInput> CaptureDeviceInput::create(const std::shared_ptr<CaptureDevice>& device,
                                                               std::string* error) {
    const char* fault = nullptr;
    // A missing device is reported ahead of a failing input.
    if (!device)
        fault = "No capture device.";
    else if (CameraFeed::shared().hardware().inputFails)
        fault = "The capture device cannot be opened.";
    if (fault) {
        if (error)
            *error = fault;
        return nullptr;
    }
    return std::make_shared<CaptureDeviceInput>(device);
}

} // namespace platform
