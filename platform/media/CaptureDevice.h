#pragma once

#include <memory>

namespace platform {

enum class TorchMode { Off, On, Auto };

// The camera. Its torch is changed only between lockForConfiguration and
// unlockForConfiguration; the lock may be refused (another user of the camera holds it).
class CaptureDevice {
public:
    // The camera when CameraFeed has something to show, else null (no camera on this device).
    static std::shared_ptr<CaptureDevice> defaultVideoDevice();

    bool hasTorch() const;
    bool isTorchModeSupported(TorchMode mode) const;
    // False when the camera refuses the lock.
    bool lockForConfiguration();
    void unlockForConfiguration() { locked_ = false; }
    bool isLockedForConfiguration() const { return locked_; }

    TorchMode torchMode() const { return torchMode_; }
    // Ignored without the lock, without a torch, or for a mode the torch does not support.
    void setTorchMode(TorchMode mode);
    // Whether the torch gives light now.
    bool isTorchActive() const { return torchMode_ == TorchMode::On; }

private:
    bool locked_ = false;
    TorchMode torchMode_ = TorchMode::Off;
};

} // namespace platform
