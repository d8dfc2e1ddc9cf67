/*
 * Connects CameraFeed to the outputs and previews. startRunning subscribes to the feed and reads
 * the current scenes at once. Each later scene handed in calls readScenes again through the
 * observer, until stopRunning or destruction unsubscribes. readScenes passes each non-empty frame
 * to the live previews, and each scene's codes, either given or read by a lazily made CodeReader,
 * to every output.
 */
#include "platform/media/CaptureSession.h"

#include "platform/media/CameraFeed.h"
#include "platform/media/CaptureMetadataOutput.h"
#include "platform/media/CaptureVideoPreviewLayer.h"
#include "platform/media/CodeReader.h"

#include <algorithm>

namespace platform {

CaptureSession::CaptureSession() = default;

CaptureSession::~CaptureSession() {
    // feedToken_ is 0 exactly when no observer is registered, so this and stopRunning never remove
    // a token twice.
    if (feedToken_ != 0)
        CameraFeed::shared().removeSceneObserver(feedToken_);
}

bool CaptureSession::canAddInput(const std::shared_ptr<CaptureDeviceInput>& input) const {
    return input && std::find(inputs_.begin(), inputs_.end(), input) == inputs_.end();
}

void CaptureSession::addInput(const std::shared_ptr<CaptureDeviceInput>& input) {
    if (canAddInput(input))
        inputs_.push_back(input);
}

bool CaptureSession::canAddOutput(const std::shared_ptr<CaptureMetadataOutput>& output) const {
    // An output belongs to one session at a time; it can join another only once its session is
    // gone.
    return output && output->session_.expired();
}

void CaptureSession::addOutput(const std::shared_ptr<CaptureMetadataOutput>& output) {
    if (!canAddOutput(output))
        return;
    output->session_ = weak_from_this();
    outputs_.push_back(output);
}

void CaptureSession::addPreview(const std::shared_ptr<CaptureVideoPreviewLayer>& preview) {
    if (preview)
        previews_.push_back(preview);
}

void CaptureSession::startRunning() {
    if (running_)
        return;
    running_ = true;
    // With no input the session counts as running but never subscribes, so an input added later is
    // read only after a stop and restart.
    if (inputs_.empty())
        return;
    // The feed owns this callback, and the weak capture keeps it from holding the session alive.
    feedToken_ = CameraFeed::shared().addSceneObserver([weakSelf = weak_from_this()] {
        if (auto self = weakSelf.lock())
            self->readScenes();
    });
    readScenes();
}

void CaptureSession::stopRunning() {
    running_ = false;
    if (feedToken_ != 0)
        CameraFeed::shared().removeSceneObserver(feedToken_);
    feedToken_ = 0;
}

void CaptureSession::readScenes() {
    if (!running_ || inputs_.empty())
        return;
    // Made on first read, so zbar is loaded only when a running session with an input actually
    // reads.
    if (!reader_)
        reader_ = std::make_unique<CodeReader>();
    for (const auto& scene : CameraFeed::shared().scenes()) {
        if (!scene.frame.isEmpty()) {
            lastFrame_ = scene.frame;
            // Previews are held weakly; dead ones are pruned at each frame.
            std::erase_if(previews_, [](const auto& weak) { return weak.expired(); });
            for (const auto& weak : previews_)
                if (auto preview = weak.lock())
                    preview->showFrame(lastFrame_);
        }
        // Codes handed in take the place of reading; otherwise the frame is read, and an empty
        // frame reads as no codes. Outputs get the list even when it is empty and filter it
        // themselves.
        const auto objects = scene.metadataObjects ? *scene.metadataObjects : reader_->read(scene.frame);
        for (const auto& output : outputs_)
            output->deliver(objects);
    }
}

} // namespace platform
