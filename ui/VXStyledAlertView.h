#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/runloop/Clock.h"
#include "platform/view/Color.h"
#include "platform/view/Font.h"
#include "platform/view/TextField.h"
#include "platform/view/View.h"
#include "ui/VXStyledAlertViewButton.h"
#include "ui/VXStyledAlertViewTextField.h"
#include "ui/VXStyledAlertWindowOverlay.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Image;
class ImageView;
class Label;
} // namespace platform

// How the styled alert comes on screen and goes away. Any value outside 1 to 6 animates as the
// default.
using VXStyledAlertAnimation = std::int64_t;
// Pops in from 0.7 of its size with an overshoot; shrinks away.
inline constexpr VXStyledAlertAnimation VXStyledAlertAnimationDefault = 0;
// Fades in and out with a slight zoom.
inline constexpr VXStyledAlertAnimation VXStyledAlertAnimationFade = 1;
// Flips in about the vertical axis.
inline constexpr VXStyledAlertAnimation VXStyledAlertAnimationFlipHorizontal = 2;
// Flips in about the horizontal axis.
inline constexpr VXStyledAlertAnimation VXStyledAlertAnimationFlipVertical = 3;
// Falls in rotated from above and tumbles out downwards.
inline constexpr VXStyledAlertAnimation VXStyledAlertAnimationTumble = 4;
// Enters from the right moving left and leaves to the left.
inline constexpr VXStyledAlertAnimation VXStyledAlertAnimationSlideLeft = 5;
// Enters from the left moving right and leaves to the right.
inline constexpr VXStyledAlertAnimation VXStyledAlertAnimationSlideRight = 6;

// Text attributes for the styling setters: a value left empty changes nothing.
struct VXTextAttributes {
    std::optional<platform::Font> font;
    platform::ColorRef textColor;
    platform::ColorRef textShadowColor;
    std::optional<platform::Size> textShadowOffset;
};

// The application's own styled alert: a self-drawn rounded panel (a gradient from light grey-blue
// to the deep blue, a hatched band behind the buttons, two keylines and a border) with a centred
// title and message, any number of buttons and single-line text fields.
//
// Showing puts the alert in a window of its own just above the status bar level, over a transparent
// overlay, with one of seven animations on the run loop's clock; the first text field then takes the
// keyboard, and the alert recentres itself in the space above the keyboard whenever the keyboard
// shows or hides. A tap on a button calls the handler with the button's index and the alert; the
// alert stays until the handler hides it (without a handler a one-button alert hides itself). As the
// platform's alerts do, the buttons ignore taps for kAlertTapGuardDuration after the alert starts to
// show: such a tap was the second click of a double click on what brought it up.
//
// Button indexes: in the order the buttons were added, except that when three or more buttons are
// stacked and the cancel button was added first, the layout moves it to the end: it is drawn at
// the bottom and reported as the last index from then on.
//
// Ownership: whoever makes the alert holds it; while shown, its window (kept by the application)
// holds the alert and the overlay, so the alert stays on screen until its hide has ended, even when
// its maker lets go. Completion and handler callbacks run on the main thread. Main thread only.
class VXStyledAlertView : public platform::View, public platform::TextFieldDelegate {
public:
    // Called with the tapped button's index and the alert.
    using HandlerBlock = std::function<void(std::int64_t buttonIndex, VXStyledAlertView& alert)>;
    using CompletionBlock = std::function<void()>;

    // The given frame is ignored: the alert starts at defaultFrame() and sizes itself at layout.
    explicit VXStyledAlertView(platform::Rect frame = platform::Rect());
    VXStyledAlertView(std::string title, std::string message);
    // A cancel title, when given, makes the cancel button at index 0 (style 1); then one button per
    // further title, in order.
    VXStyledAlertView(std::string title, std::string message, std::optional<std::string> cancelButtonTitle,
                      std::vector<std::string> otherButtonTitles);
    ~VXStyledAlertView() override;
    std::string className() const override { return "VXStyledAlertView"; }

    static std::shared_ptr<VXStyledAlertView> dialogWithTitleMessage(std::string title, std::string message);
    // 280 x 180 points, centred on the screen, in whole points.
    static platform::Rect defaultFrame();
    // The turn of the alert for an interface orientation: pi upside down (2), +pi/2 landscape right
    // (3), -pi/2 landscape left (4), none otherwise.
    static platform::AffineTransform transformForOrientation(std::int64_t orientation);

    // --- Content --------------------------------------------------------------------------------
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::string& message() const { return message_; }
    void setMessage(std::string message);

    // Adds a button at the end and returns its index.
    std::int64_t addButtonWithTitle(const std::string& title);
    // The button at `index`, null when out of range.
    std::shared_ptr<VXStyledAlertViewButton> buttonAtIndex(std::int64_t index) const;
    // Adds an input line; the fields already there get the Next return key, the new one Done.
    void addTextFieldWithPlaceholderSecure(const std::string& placeholder, bool secure);
    // The text of the field at `index`; "" when there is no such field.
    std::string textForTextFieldAtIndex(std::int64_t index) const;

    void setHandlerBlock(HandlerBlock block) { block_ = std::move(block); }
    const HandlerBlock& block() const { return block_; }

    // --- Showing and hiding ---------------------------------------------------------------------
    // Each runs the show or hide animation of animationType(); the *WithAnimation forms store the
    // type first. A show's completion runs after the first text field took the keyboard; a hide's
    // after the alert has left the screen.
    void show();
    void showWithCompletionBlock(CompletionBlock completion);
    void showWithAnimation(VXStyledAlertAnimation type);
    void showWithAnimationCompletionBlock(VXStyledAlertAnimation type, CompletionBlock completion);
    void hide();
    void hideWithCompletionBlock(CompletionBlock completion);
    void hideWithAnimation(VXStyledAlertAnimation type);
    void hideWithAnimationCompletionBlock(VXStyledAlertAnimation type, CompletionBlock completion);

    VXStyledAlertAnimation animationType() const { return animationType_; }
    void setAnimationType(VXStyledAlertAnimation type) { animationType_ = type; }

    // A new image view the size of the key window showing the key window box-blurred (0.08); null
    // without a key window. The presentation itself never uses it.
    std::shared_ptr<platform::ImageView> blurredBackground() const;

    // --- Style ------------------------------------------------------------------------------------
    // The panel's base colour. This is the alert's own colour, drawn by the alert: the view's
    // background stays clear (so it hides platform::View's accessors on purpose). A different colour
    // also sets the keyline colours (brightness x1.1 and x0.85), the orange hatch and the gradient.
    const platform::ColorRef& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(platform::ColorRef color);
    double backgroundGradation() const { return backgroundGradation_; }
    void setBackgroundGradation(double gradation);
    // The gradient's ends: the base colour brightened by the gradation at the top (when it is above
    // 0), the deep blue at the bottom.
    void updateBackgroundGradient();
    const platform::ColorRef& backgroundTopColor() const { return backgroundTopColor_; }
    const platform::ColorRef& backgroundBottomColor() const { return backgroundBottomColor_; }
    // Null until setBackgroundColor: the drawing then keeps the graphics context's stroke colour.
    const platform::ColorRef& lightKeylineColor() const { return lightKeylineColor_; }
    const platform::ColorRef& darkKeylineColor() const { return darkKeylineColor_; }
    const platform::ColorRef& hatchLineColor() const { return hatchLineColor_; }

    const platform::ColorRef& strokeColor() const { return strokeColor_; }
    void setStrokeColor(platform::ColorRef color) { strokeColor_ = std::move(color); }
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width) { strokeWidth_ = width; }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { cornerRadius_ = radius; }

    const platform::Font& titleFont() const { return titleFont_; }
    void setTitleFont(platform::Font font);
    const platform::ColorRef& titleColor() const { return titleColor_; }
    void setTitleColor(platform::ColorRef color) { titleColor_ = std::move(color); }
    const platform::ColorRef& titleShadowColor() const { return titleShadowColor_; }
    void setTitleShadowColor(platform::ColorRef color) { titleShadowColor_ = std::move(color); }
    platform::Size titleShadowOffset() const { return titleShadowOffset_; }
    void setTitleShadowOffset(platform::Size offset) { titleShadowOffset_ = offset; }

    // Also the text fields' font when they are added.
    const platform::Font& messageFont() const { return messageFont_; }
    void setMessageFont(platform::Font font);
    const platform::ColorRef& messageColor() const { return messageColor_; }
    void setMessageColor(platform::ColorRef color) { messageColor_ = std::move(color); }
    const platform::ColorRef& messageShadowColor() const { return messageShadowColor_; }
    void setMessageShadowColor(platform::ColorRef color) { messageShadowColor_ = std::move(color); }
    platform::Size messageShadowOffset() const { return messageShadowOffset_; }
    void setMessageShadowOffset(platform::Size offset) { messageShadowOffset_ = offset; }

    // Given to every button as it is added. A different colour goes to every button at once: the
    // cancel colour to buttons of style 1 (it becomes this colour when it had none), this one to the
    // others.
    const platform::ColorRef& buttonBackgroundColor() const { return buttonBackgroundColor_; }
    void setButtonBackgroundColor(platform::ColorRef color);
    // A different colour goes to the cancel button, when there is one.
    const platform::ColorRef& cancelButtonBackgroundColor() const { return cancelButtonBackgroundColor_; }
    void setCancelButtonBackgroundColor(platform::ColorRef color);
    // A different colour goes to every button already added.
    const platform::ColorRef& buttonStrokeColor() const { return buttonStrokeColor_; }
    void setButtonStrokeColor(platform::ColorRef color);
    double buttonStrokeWidth() const { return buttonStrokeWidth_; }
    void setButtonStrokeWidth(double width) { buttonStrokeWidth_ = width; }
    const std::optional<platform::Font>& textFieldFont() const { return textFieldFont_; }
    void setTextFieldFont(std::optional<platform::Font> font) { textFieldFont_ = std::move(font); }

    void setTitleTextAttributes(const VXTextAttributes& attributes);
    // Font and colour only.
    void setMessageTextAttributes(const VXTextAttributes& attributes);
    // Font and text colour of every text field.
    void setTextFieldTextAttributes(const VXTextAttributes& attributes);
    void setButtonTextAttributesForState(const VXTextAttributes& attributes, std::uint32_t state);
    void setCancelButtonTextAttributesForState(const VXTextAttributes& attributes, std::uint32_t state);
    void setTextAttributesForLabel(const VXTextAttributes& attributes, platform::Label& label);

    // With darkenBackground on (the default) each show puts the overlay behind the alert.
    bool darkenBackground() const { return darkenBackground_; }
    void setDarkenBackground(bool on) { darkenBackground_ = on; }
    // Kept for callers; the presentation does not read it.
    bool blurBackground() const { return blurBackground_; }
    void setBlurBackground(bool on) { blurBackground_ = on; }
    // Not one of the alert's subviews: only its frame follows the alert's bounds at each layout.
    const std::shared_ptr<platform::ImageView>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<platform::ImageView> view) { backgroundView_ = std::move(view); }
    const std::shared_ptr<platform::View>& blurredBackgroundView() const { return blurredBackgroundView_; }
    void setBlurredBackgroundView(std::shared_ptr<platform::View> view) {
        blurredBackgroundView_ = std::move(view);
    }

    // --- Parts -------------------------------------------------------------------------------------
    // Holds the text fields; fills the panel inside a 15-point margin.
    const std::shared_ptr<platform::View>& contentView() const { return contentView_; }
    const std::shared_ptr<VXStyledAlertViewButton>& cancelButton() const { return cancelButton_; }
    // In index order.
    const std::vector<std::shared_ptr<VXStyledAlertViewButton>>& buttons() const { return buttons_; }
    const std::vector<std::shared_ptr<VXStyledAlertViewTextField>>& textFields() const { return textFields_; }
    std::shared_ptr<VXStyledAlertViewTextField> focusedTextField() const { return focusedTextField_.lock(); }
    // Made by each show; kept after the hide.
    const std::shared_ptr<VXStyledAlertWindowOverlay>& overlay() const { return overlay_; }

    // --- Layout and drawing -------------------------------------------------------------------------
    // Sizes the alert to its content (the height grows with the texts, fields and buttons), places the
    // fields and buttons, centres the alert on the screen and turns it to the interface orientation.
    void layoutSubviews() override;
    void drawRect(platform::GraphicsContext& context, platform::Rect rect) override;

    // --- Text fields (the alert is their delegate) ---------------------------------------------------
    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    // Return moves to the next field; in the last one it dismisses the keyboard.
    bool textFieldShouldReturn(platform::TextField& field) override;

protected:
    void didMake() override;

private:
    struct Layout {
        platform::Rect titleRect;
        platform::Rect messageRect;
        platform::Rect buttonRect;
        platform::Rect buttonRegionRect;
        platform::Rect textFieldsRect;
    };
    struct AnimationStep {
        double duration = 0;
        std::uint32_t options = 0;
        std::function<void()> changes;
    };

    std::shared_ptr<VXStyledAlertView> self();
    void initialize();
    void build();
    void buttonTapped(const platform::Control& sender);
    // Asks for a layout that recomputes everything (content or presentation changed).
    void invalidateLayout();
    void layoutComponents();
    void reposition();
    double measuredTextHeight(const std::string& text, const platform::Font& font, double width) const;
    void drawTextInRectFontColorShadowColorShadowOffset(platform::GraphicsContext& context,
                                                        const std::string& text, platform::Rect rect,
                                                        const platform::Font& font,
                                                        const platform::ColorRef& color,
                                                        const platform::ColorRef& shadowColor,
                                                        platform::Size shadowOffset) const;

    void showOverlay(bool show);
    void animateWithTypeShowCompletionBlock(VXStyledAlertAnimation type, bool show,
                                            CompletionBlock completion);
    // Runs the steps one after the other, each starting at the end of the one before, then `done`.
    static void runAnimationSteps(std::shared_ptr<std::vector<AnimationStep>> steps, std::size_t index,
                                  std::function<void()> done);
    // Sets the layer's 3-D transform and records its animation from the current one over `duration`.
    void animateLayerTransform(const platform::Transform3D& to, double duration);
    void alertViewDidShow();
    void cleanup(bool restoreAlpha);

    void deviceOrientationChanged(const platform::Notification& notification);
    void keyboardWillShow(const platform::Notification& notification);
    void keyboardWillHide(const platform::Notification& notification);
    void adjustToKeyboardBounds(platform::Rect keyboardBounds);

    std::string title_;
    std::string message_;
    // When the buttons start to answer taps, set as the alert starts to show.
    platform::TimePoint buttonsAnswerFrom_{};
    std::shared_ptr<platform::View> contentView_;
    platform::ColorRef backgroundColor_;
    double backgroundGradation_ = 0.01;
    platform::ColorRef strokeColor_;
    double strokeWidth_ = 3;
    double cornerRadius_ = 6;
    platform::Font titleFont_;
    platform::ColorRef titleColor_;
    platform::ColorRef titleShadowColor_;
    platform::Size titleShadowOffset_{0, -1};
    platform::Font messageFont_;
    platform::ColorRef messageColor_;
    platform::ColorRef messageShadowColor_;
    platform::Size messageShadowOffset_{0, 0};
    platform::ColorRef buttonBackgroundColor_;
    platform::ColorRef buttonStrokeColor_;
    double buttonStrokeWidth_ = 0;
    platform::ColorRef cancelButtonBackgroundColor_;
    std::optional<platform::Font> textFieldFont_;
    bool darkenBackground_ = true;
    bool blurBackground_ = false;
    std::shared_ptr<platform::ImageView> backgroundView_;
    std::shared_ptr<VXStyledAlertViewButton> cancelButton_;
    std::vector<std::shared_ptr<VXStyledAlertViewButton>> buttons_;
    std::vector<std::shared_ptr<VXStyledAlertViewTextField>> textFields_;
    std::weak_ptr<VXStyledAlertViewTextField> focusedTextField_;
    std::shared_ptr<VXStyledAlertWindowOverlay> overlay_;
    VXStyledAlertAnimation animationType_ = VXStyledAlertAnimationDefault;
    HandlerBlock block_;
    std::shared_ptr<platform::View> blurredBackgroundView_;
    platform::ColorRef backgroundTopColor_;
    platform::ColorRef backgroundBottomColor_;
    platform::ColorRef lightKeylineColor_;
    platform::ColorRef darkKeylineColor_;
    platform::ColorRef hatchLineColor_;

    Layout layout_;
    std::int64_t currentOrientation_ = 0;
    bool hasLaidOut_ = false;
    bool layoutSettled_ = false;
    platform::Size settledSize_;
    // Buttons named by the initialiser, added once the alert is owned (their actions refer to it).
    std::optional<std::string> pendingCancelTitle_;
    std::vector<std::string> pendingOtherTitles_;
    std::vector<platform::NotificationCenter::Token> observers_;
};

// --- Helpers of the styled alert, also used by its button ----------------------------------------

// The colour with its brightness (a grey: its white level) moved by factor - 1 and kept within 0 to
// 1, alpha unchanged: 1.1 brightens by 0.1, 0.85 darkens by 0.15. Null for a null colour.
platform::ColorRef adjustBrightness(const platform::ColorRef& color, double factor);

// A picture of the view's bounds at one pixel a point, passed once through JPEG at full quality
// (so it comes back opaque). Null for a view of no size.
std::shared_ptr<platform::Image> screenshot(platform::View& view);

// The side of the square box that boxblurImageWithBlur averages over: 25 for a blur below 0 or
// above 1, else the whole part of blur x 50, made odd by adding 1 (0.08 gives 5, 0 gives 1).
int boxblurBoxSize(double blur);

// One box-average pass over the image's pixels (edges extended), returned opaque at the source's
// size and scale. An image whose pixels cannot be had logs "No pixelbuffer" and gives an opaque
// black image of its size; null only for an image of no pixels at all.
std::shared_ptr<platform::Image> boxblurImageWithBlur(const platform::Image& image, double blur);
