/*
 * An image view that shows a session's latest frame and maps code bounds from frame pixels into
 * its own coordinates. create draws the session's last frame at once and registers the layer, so
 * later frames arrive through showFrame. The gravity sets the content mode used both for drawing
 * and by transformedMetadataObject, which keeps the drawn picture and the moved bounds in step.
 */
#include "platform/media/CaptureVideoPreviewLayer.h"

#include "platform/media/CaptureSession.h"
#include "platform/media/Image.h"
#include "platform/render/ContentModeGeometry.h"
#include "platform/view/Color.h"

namespace platform {

namespace {

ContentMode contentModeOf(VideoGravity gravity) {
    switch (gravity) {
    case VideoGravity::ResizeAspectFill:
        return ContentMode::ScaleAspectFill;
    case VideoGravity::Resize:
        return ContentMode::ScaleToFill;
    case VideoGravity::ResizeAspect:
        // ResizeAspect, and any value outside the enumeration, fall through to fitting the picture
        // whole.
        break;
    }
    return ContentMode::ScaleAspectFit;
}

} // namespace

std::shared_ptr<CaptureVideoPreviewLayer>
CaptureVideoPreviewLayer::create(const std::shared_ptr<CaptureSession>& session) {
    auto preview = View::make<CaptureVideoPreviewLayer>();
    if (session) {
        // A preview made after the session has read frames shows the last one at once, instead of
        // staying black until the next scene.
        if (!session->lastFrame().isEmpty())
            preview->showFrame(session->lastFrame());
        session->addPreview(preview);
    }
    return preview;
}

CaptureVideoPreviewLayer::CaptureVideoPreviewLayer() {
    setBackgroundColor(Color::black());
    setClipsToBounds(true);
    setContentMode(contentModeOf(gravity_));
}

void CaptureVideoPreviewLayer::setVideoGravity(VideoGravity gravity) {
    gravity_ = gravity;
    setContentMode(contentModeOf(gravity));
    setNeedsDisplay();
}

void CaptureVideoPreviewLayer::showFrame(const GreyFrame& frame) {
    auto pixels = std::make_shared<const PixelBuffer>(previewPixelsOf(frame));
    // A frame that yields no pixels leaves the last picture and the frame size as they were.
    if (pixels->isEmpty())
        return;
    frameWidth_ = pixels->width;
    frameHeight_ = pixels->height;
    setImage(std::make_shared<Image>("camera", std::move(pixels)));
    setNeedsDisplay();
}

MetadataObject CaptureVideoPreviewLayer::transformedMetadataObject(const MetadataObject& object) const {
    if (frameWidth_ <= 0 || frameHeight_ <= 0)
        return object;
    // This is the rectangle the picture takes within bounds under the content mode. Example: a
    // 640x480 frame fitted into 320x320 bounds gives a 320x240 picture, so a code at x 100 with
    // width 40 moves to picture.minX + 50 with width 20.
    const Rect picture = imageRectForContentMode(
        Size{static_cast<double>(frameWidth_), static_cast<double>(frameHeight_)}, bounds(), contentMode());
    // The two scales are separate, so under Resize the bounds stretch unevenly, as the picture
    // does.
    const double sx = picture.width() / frameWidth_, sy = picture.height() / frameHeight_;
    MetadataObject moved = object;
    moved.bounds =
        Rect(picture.minX() + object.bounds.minX() * sx, picture.minY() + object.bounds.minY() * sy,
             object.bounds.width() * sx, object.bounds.height() * sy);
    return moved;
}

} // namespace platform
