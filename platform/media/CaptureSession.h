#pragma once

#include "platform/media/GreyFrame.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class CaptureDeviceInput;
class CaptureMetadataOutput;
class CaptureVideoPreviewLayer;
class CodeReader;

// Runs the camera: while running, each scene the camera sees (CameraFeed) is read for codes, which
// go to the metadata outputs, and its frame goes to the previews. Starting reads the scenes the
// camera sees at that moment; later scenes are read as they are handed in. Main thread only.
class CaptureSession : public std::enable_shared_from_this<CaptureSession> {
public:
    static std::shared_ptr<CaptureSession> create() { return std::make_shared<CaptureSession>(); }
    CaptureSession();
    ~CaptureSession();
    CaptureSession(const CaptureSession&) = delete;
    CaptureSession& operator=(const CaptureSession&) = delete;

    // An input or output is added once; a null one is not added.
    bool canAddInput(const std::shared_ptr<CaptureDeviceInput>& input) const;
    void addInput(const std::shared_ptr<CaptureDeviceInput>& input);
    bool canAddOutput(const std::shared_ptr<CaptureMetadataOutput>& output) const;
    void addOutput(const std::shared_ptr<CaptureMetadataOutput>& output);
    const std::vector<std::shared_ptr<CaptureDeviceInput>>& inputs() const { return inputs_; }
    const std::vector<std::shared_ptr<CaptureMetadataOutput>>& outputs() const { return outputs_; }

    // Without an input the session runs but sees nothing.
    void startRunning();
    void stopRunning();
    bool isRunning() const { return running_; }

    // The frame read last (empty before the first).
    const GreyFrame& lastFrame() const { return lastFrame_; }

    // The preview's way in: it is told of each new frame while it lives.
    void addPreview(const std::shared_ptr<CaptureVideoPreviewLayer>& preview);

private:
    void readScenes();

    std::vector<std::shared_ptr<CaptureDeviceInput>> inputs_;
    std::vector<std::shared_ptr<CaptureMetadataOutput>> outputs_;
    std::vector<std::weak_ptr<CaptureVideoPreviewLayer>> previews_;
    std::unique_ptr<CodeReader> reader_;
    GreyFrame lastFrame_;
    bool running_ = false;
    std::size_t feedToken_ = 0;
};

} // namespace platform
