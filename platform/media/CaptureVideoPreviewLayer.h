#pragma once

#include "platform/media/GreyFrame.h"
#include "platform/media/MetadataObject.h"
#include "platform/view/ImageView.h"

#include <memory>

namespace platform {

class CaptureSession;

// How the camera picture meets the preview's bounds: fitted whole, filling them (cut at two
// sides) or stretched.
enum class VideoGravity { ResizeAspect, ResizeAspectFill, Resize };

// The camera picture of a session, drawn in the preview's bounds (a screen gives it its view's
// bounds). Black until the session reads its first frame.
class CaptureVideoPreviewLayer : public ImageView {
public:
    static std::shared_ptr<CaptureVideoPreviewLayer> create(const std::shared_ptr<CaptureSession>& session);
    CaptureVideoPreviewLayer();
    std::string className() const override { return "CaptureVideoPreviewLayer"; }

    VideoGravity videoGravity() const { return gravity_; }
    void setVideoGravity(VideoGravity gravity);

    // The object with its bounds moved from frame pixels into the preview's coordinates under the
    // gravity; unchanged while no frame has been shown.
    MetadataObject transformedMetadataObject(const MetadataObject& object) const;

    // The session's way in.
    void showFrame(const GreyFrame& frame);
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }

private:
    VideoGravity gravity_ = VideoGravity::ResizeAspect;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
};

} // namespace platform
