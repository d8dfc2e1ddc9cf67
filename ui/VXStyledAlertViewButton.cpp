/*
 * Draws the styled alert button's two background images and redraws them only when they would
 * differ. Each setter ignores an equal value and repaints only after the first layout pass has
 * drawn once, so the images are never made before the button has its layout size. buttonImage
 * paints three nested rounded rectangles off screen (outer, ring in its own shadowed layer, face)
 * and returns the result as a stretchable image; updateBackgrounds installs the normal and
 * highlighted versions.
 */
#include "ui/VXStyledAlertViewButton.h"

#include "platform/media/Image.h"
#include "platform/render/ImageContext.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/GraphicsContext.h"
#include "ui/VXStyledAlertView.h"

namespace {

using platform::Color;
using platform::ColorRef;
using platform::GraphicsContext;
using platform::Rect;

// The panel's own light grey, which the normal image repeats with the alert's deep blue.
ColorRef panelGrey() {
    return Color::rgb255(239, 239, 244);
}

// Fills the rounded rectangle with a top-to-bottom gradient of two colours; a missing colour (a
// button given no colour) leaves the layer empty.
void fillRoundedGradient(GraphicsContext& context, Rect rect, double cornerRadius, ColorRef top,
                         ColorRef bottom) {
    if (!top || !bottom)
        return;
    // The clip stays in force after this returns, which is why every call in buttonImage sits
    // inside its own GraphicsStateSaver block that restores the context.
    context.addRoundedRect(rect, cornerRadius);
    context.clip();
    context.drawLinearGradient(platform::LinearGradient::evenlySpaced({std::move(top), std::move(bottom)}),
                               {rect.midX(), rect.minY()}, {rect.midX(), rect.maxY()});
}

} // namespace

VXStyledAlertViewButton::VXStyledAlertViewButton(platform::Rect frame)
    : Button(frame), backgroundColor_(Color::withWhite(0.1, 1)), strokeColor_(Color::withWhite(0.2, 1)) {}

void VXStyledAlertViewButton::setBackgroundColor(ColorRef color) {
    // An equal colour returns here, so re-applying the same style costs no redraw.
    if (color == backgroundColor_)
        return;
    backgroundColor_ = std::move(color);
    // Before the first layout the bounds may still be unsized, so the images wait for
    // layoutSubviews.
    if (hasDrawnBackgrounds_)
        updateBackgrounds();
}

void VXStyledAlertViewButton::setStrokeColor(ColorRef color) {
    if (color == strokeColor_)
        return;
    strokeColor_ = std::move(color);
    if (hasDrawnBackgrounds_)
        updateBackgrounds();
}

void VXStyledAlertViewButton::setButtonStyle(std::uint64_t style) {
    if (style == buttonStyle_)
        return;
    buttonStyle_ = style;
    if (hasDrawnBackgrounds_)
        updateBackgrounds();
}

void VXStyledAlertViewButton::layoutSubviews() {
    Button::layoutSubviews();
    // Later passes keep the first images even if the size changed; the cap insets stretch them
    // instead.
    if (hasDrawnBackgrounds_)
        return;
    hasDrawnBackgrounds_ = true;
    updateBackgrounds();
}

void VXStyledAlertViewButton::updateBackgrounds() {
    setBackgroundImageForState(normalButtonImage(), platform::ControlStateNormal);
    setBackgroundImageForState(selectedButtonImage(), platform::ControlStateHighlighted);
}

std::shared_ptr<platform::Image> VXStyledAlertViewButton::normalButtonImage() const {
    return buttonImage(false);
}

std::shared_ptr<platform::Image> VXStyledAlertViewButton::selectedButtonImage() const {
    return buttonImage(true);
}

std::shared_ptr<platform::Image> VXStyledAlertViewButton::buttonImage(bool highlighted) const {
    const platform::Size size = bounds().size;
    const Rect whole(0, 0, size.width, size.height);
    // Rendered at the device's screen scale so the rounded edges stay sharp on high-density
    // screens.
    auto image = platform::imageFromDrawing(
        size, platform::DeviceProfile::current().screenScale, [&](GraphicsContext& context) {
            {
                platform::GraphicsStateSaver saver(context);
                if (highlighted)
                    fillRoundedGradient(context, whole, 3, Color::withWhite(0.3, 1),
                                        Color::withWhite(0.25, 1));
                else
                    fillRoundedGradient(context, whole, 4, panelGrey(), panelGrey());
            }
            {
                // The ring casts its shadow as a whole, so it is composed in a layer of its own.
                platform::GraphicsStateSaver saver(context);
                // Only the highlighted ring casts a visible black shadow; the normal one gets a
                // grey shadow matching the outer fill.
                context.setShadow({0.1, -0.1}, 2, highlighted ? Color::black() : panelGrey());
                context.beginTransparencyLayer();
                {
                    platform::GraphicsStateSaver inner(context);
                    if (highlighted)
                        fillRoundedGradient(context, whole.insetBy(4, 4), 2,
                                            adjustBrightness(strokeColor_, 0.95),
                                            adjustBrightness(strokeColor_, 1.05));
                    else
                        fillRoundedGradient(context, whole.insetBy(4, 4), 2, VXStyledAlertDeepBlue(),
                                            VXStyledAlertDeepBlue());
                }
                context.endTransparencyLayer();
            }
            {
                platform::GraphicsStateSaver saver(context);
                if (highlighted)
                    fillRoundedGradient(context, whole.insetBy(6, 6), 1,
                                        adjustBrightness(backgroundColor_, 0.95),
                                        adjustBrightness(backgroundColor_, 1.05));
                else
                    fillRoundedGradient(context, whole.insetBy(6, 6), 1, VXStyledAlertDeepBlue(),
                                        VXStyledAlertDeepBlue());
            }
        });
    if (!image)
        return nullptr;
    // For a 44-point-high button the caps are 21 at top and bottom, leaving a 2-point band to
    // stretch vertically; the 6-point sides cover the insets of ring and face.
    const double cap = whole.midY() - 1;
    return image->resizableImageWithCapInsets(platform::EdgeInsets{cap, 6, cap, 6});
}

platform::ColorRef VXStyledAlertDeepBlue() {
    return platform::Color::rgb255(12, 0, 240);
}
