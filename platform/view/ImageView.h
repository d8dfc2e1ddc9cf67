/*
 * Declares a view that holds a plain image, a highlighted image and a flag that picks between them
 * when drawing. Only setImage asks for a redraw. The plain image's size is both the fitting size
 * and the starting frame of the image constructor.
 */
#pragma once

#include "platform/view/View.h"

#include <memory>

namespace platform {

class Image;

// Shows an image, fitted by the content mode. Takes no touches unless told to.
class ImageView : public View {
public:
    explicit ImageView(Rect frame = Rect());
    explicit ImageView(std::shared_ptr<Image> image);
    std::string className() const override { return "ImageView"; }

    const std::shared_ptr<Image>& image() const { return image_; }
    void setImage(std::shared_ptr<Image> image);
    const std::shared_ptr<Image>& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(std::shared_ptr<Image> image) { highlightedImage_ = std::move(image); }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool on) { highlighted_ = on; }

    Size sizeThatFits(Size size) const override;
    void drawRect(GraphicsContext& context, Rect rect) override;

private:
    std::shared_ptr<Image> image_;
    std::shared_ptr<Image> highlightedImage_;
    // Chooses which image drawRect uses; it has no effect while highlightedImage_ is null.
    bool highlighted_ = false;
};

} // namespace platform
