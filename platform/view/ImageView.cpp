/*
 * Draws the plain image, or the highlighted one when highlighted and set, through drawImage with
 * the view's content mode. Touches start off.
 */
#include "platform/view/ImageView.h"

#include "platform/media/Image.h"
#include "platform/view/GraphicsContext.h"

namespace platform {

ImageView::ImageView(Rect frame) : View(frame) {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(std::shared_ptr<Image> image) : ImageView(Rect()) {
    setImage(std::move(image));
    if (image_)
        setFrame(Rect(Point{}, image_->size()));
}

void ImageView::setImage(std::shared_ptr<Image> image) {
    image_ = std::move(image);
    setNeedsDisplay();
}

Size ImageView::sizeThatFits(Size size) const {
    // With no image it returns the size it was offered.
    return image_ ? image_->size() : size;
}

void ImageView::drawRect(GraphicsContext& context, Rect rect) {
    // Falls back to the plain image when no highlighted image is set.
    const auto& shown = highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
    if (shown)
        context.drawImage(shown, rect, contentMode());
}

} // namespace platform
