#pragma once

#include "platform/view/Button.h"
#include "platform/view/Color.h"
#include "platform/view/Font.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Image;
}

// The deep blue of the styled alert: its frame's stroke and lower background, and its buttons' faces.
platform::ColorRef VXStyledAlertDeepBlue();

// One button of the styled alert. It paints its own backgrounds: a normal image, the same for every
// button of every alert, and a highlighted image in its own colours that shows while it is pressed.
// Each image is three nested rounded rectangles (outer, ring, face) drawn off screen at the size the
// button has at its first layout pass, then stretched by cap insets of half its height less one and
// six points at each side. The title is the platform button's title label; the alert styles it.
//
// The images are drawn for the first time by the first layout pass, and again only when the
// background colour, the stroke colour or the style changes to a different value. Main thread only.
class VXStyledAlertViewButton : public platform::Button {
public:
    explicit VXStyledAlertViewButton(platform::Rect frame = platform::Rect());
    std::string className() const override { return "VXStyledAlertViewButton"; }

    // The inner face of the highlighted image. This is the button's own colour: the view's own
    // background stays untouched (so it hides platform::View's accessors on purpose).
    const platform::ColorRef& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(platform::ColorRef color);
    // The ring of the highlighted image.
    const platform::ColorRef& strokeColor() const { return strokeColor_; }
    void setStrokeColor(platform::ColorRef color);
    // 0 a normal button, 1 the alert's cancel button. The drawing does not depend on it; the alert
    // reads it to choose the colour a button receives.
    std::uint64_t buttonStyle() const { return buttonStyle_; }
    void setButtonStyle(std::uint64_t style);

    // Kept for callers; nothing draws with them.
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width) { strokeWidth_ = width; }
    const std::optional<platform::Font>& textFont() const { return textFont_; }
    void setTextFont(std::optional<platform::Font> font) { textFont_ = std::move(font); }
    const platform::ColorRef& textColor() const { return textColor_; }
    void setTextColor(platform::ColorRef color) { textColor_ = std::move(color); }
    const platform::ColorRef& textShadowColor() const { return textShadowColor_; }
    void setTextShadowColor(platform::ColorRef color) { textShadowColor_ = std::move(color); }

    // The platform's layout, then, on the first pass only, the two background images.
    void layoutSubviews() override;
    // Draws both images at the current size and installs them for the normal and highlighted states.
    void updateBackgrounds();
    // The two images at the current bounds, resizable; null for a button of no size.
    std::shared_ptr<platform::Image> normalButtonImage() const;
    std::shared_ptr<platform::Image> selectedButtonImage() const;

private:
    std::shared_ptr<platform::Image> buttonImage(bool highlighted) const;

    bool hasDrawnBackgrounds_ = false;
    platform::ColorRef backgroundColor_;
    platform::ColorRef strokeColor_;
    double strokeWidth_ = 0;
    std::optional<platform::Font> textFont_;
    platform::ColorRef textColor_;
    platform::ColorRef textShadowColor_;
    std::uint64_t buttonStyle_ = 0;
};
