/*
 * A camera device whose abilities are read live from CameraFeed's hardware description, so
 * hardware changed later also affects devices already made. Each device holds only its own lock
 * flag and torch mode.
 */
#include "platform/media/CaptureDevice.h"

#include "platform/media/CameraFeed.h"

namespace platform {

std::shared_ptr<CaptureDevice> CaptureDevice::defaultVideoDevice() {
    if (!CameraFeed::shared().hasCamera())
        return nullptr;
    return std::make_shared<CaptureDevice>();
}

bool CaptureDevice::hasTorch() const {
    return CameraFeed::shared().hardware().hasTorch;
}

bool CaptureDevice::isTorchModeSupported(TorchMode mode) const {
    if (!hasTorch())
        return false;
    // Off works with any torch, while On and Auto both depend on torchSupportsOn.
    return mode == TorchMode::Off || CameraFeed::shared().hardware().torchSupportsOn;
}

bool CaptureDevice::lockForConfiguration() {
    if (CameraFeed::shared().hardware().refusesConfigurationLock)
        return false;
    // The lock is a flag, not a count, so repeated locks are undone by one unlock.
    locked_ = true;
    return true;
}

void CaptureDevice::setTorchMode(TorchMode mode) {
    if (locked_ && isTorchModeSupported(mode))
        torchMode_ = mode;
}

} // namespace platform
