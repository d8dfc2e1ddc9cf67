#pragma once

#include "platform/view/Control.h"
#include "platform/view/Font.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Image;
class ImageView;
class Label;

// The states a control shows, as bits; a button keeps its titles, colours and images per state.
enum ControlState : std::uint32_t {
    ControlStateNormal = 0,
    ControlStateHighlighted = 1 << 0,
    ControlStateDisabled = 1 << 1,
    ControlStateSelected = 1 << 2,
};

// Where a control places its content across and down its bounds.
enum class ContentHorizontalAlignment { Center = 0, Left = 1, Right = 2, Fill = 3 };
enum class ContentVerticalAlignment { Center = 0, Top = 1, Bottom = 2, Fill = 3 };

// ContactAdd is the system's round plus ("add a contact", and any other "add" a bar offers): the
// button draws a circle with a plus in its tint colour, centred and 22 points across (smaller when its
// bounds are), with no title or image of its own. A bar shows it as a custom-view item, usually in a
// frame of 26 by 40 points.
enum class ButtonType { Custom = 0, System = 1, ContactAdd = 5 };

// A control that shows a title and an image, each chosen by the current state: highlighted while a
// touch is down on it, disabled, selected. A value not set for the current state falls back to the
// one for Normal (a combined state such as Selected | Highlighted falls straight back to Normal).
//
// The title label, the image view and the background image view are real subviews, made when
// first needed (a title or image is set, or titleLabel()/imageView() is asked for) and placed below
// any subview a screen adds. Screens style titleLabel() directly (font, shadow offset); its text,
// text colour and shadow colour belong to the button and follow the state.
//
// Subclasses are made with View::make<Subclass>(frame) and are Custom buttons.
class Button : public Control {
public:
    explicit Button(Rect frame = Rect());
    static std::shared_ptr<Button> buttonWithType(ButtonType type);
    std::string className() const override { return "Button"; }
    // "type=contactAdd" for the round plus; nothing for the other types.
    std::string dumpAttributes() const override;
    // Draws the round plus of a ContactAdd button; the other types draw through their subviews.
    void drawRect(GraphicsContext& context, Rect rect) override;

    ButtonType buttonType() const { return type_; }

    // --- Content per state (nullopt / null removes the value for that state) -------------------
    void setTitleForState(std::optional<std::string> title, std::uint32_t state);
    void setTitleColorForState(ColorRef color, std::uint32_t state);
    void setTitleShadowColorForState(ColorRef color, std::uint32_t state);
    void setImageForState(std::shared_ptr<Image> image, std::uint32_t state);
    void setBackgroundImageForState(std::shared_ptr<Image> image, std::uint32_t state);

    // The value for `state`, else the value for Normal, else none (a System button's title colour
    // defaults to its tint blue, a Custom button's to white).
    std::optional<std::string> titleForState(std::uint32_t state) const;
    ColorRef titleColorForState(std::uint32_t state) const;
    ColorRef titleShadowColorForState(std::uint32_t state) const;
    std::shared_ptr<Image> imageForState(std::uint32_t state) const;
    std::shared_ptr<Image> backgroundImageForState(std::uint32_t state) const;

    // The bits of ControlState that hold now.
    std::uint32_t state() const;
    std::string currentTitle() const { return titleForState(state()).value_or(std::string()); }
    ColorRef currentTitleColor() const { return titleColorForState(state()); }
    ColorRef currentTitleShadowColor() const { return titleShadowColorForState(state()); }
    std::shared_ptr<Image> currentImage() const { return imageForState(state()); }
    std::shared_ptr<Image> currentBackgroundImage() const { return backgroundImageForState(state()); }

    // The subviews that show the title and the image; made and added on first use.
    const std::shared_ptr<Label>& titleLabel();
    const std::shared_ptr<ImageView>& imageView();

    // --- Layout ---------------------------------------------------------------------------------
    EdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(EdgeInsets insets);
    EdgeInsets titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(EdgeInsets insets);
    EdgeInsets imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(EdgeInsets insets);
    ContentHorizontalAlignment contentHorizontalAlignment() const { return horizontalAlignment_; }
    void setContentHorizontalAlignment(ContentHorizontalAlignment alignment);
    ContentVerticalAlignment contentVerticalAlignment() const { return verticalAlignment_; }
    void setContentVerticalAlignment(ContentVerticalAlignment alignment);

    // Where the parts go; subclasses may override them. The content rect is the bounds less the
    // content insets; the image comes first (left) and the title follows it, the pair aligned as
    // a whole; each part's own insets shrink the area it is aligned in.
    virtual Rect backgroundRectForBounds(Rect bounds) const;
    virtual Rect contentRectForBounds(Rect bounds) const;
    virtual Rect titleRectForContentRect(Rect contentRect) const;
    virtual Rect imageRectForContentRect(Rect contentRect) const;

    void layoutSubviews() override;
    // The image and the title side by side plus the content insets (never smaller than the
    // background image).
    Size sizeThatFits(Size size) const override;

    // --- State ----------------------------------------------------------------------------------
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;

    // --- Touches --------------------------------------------------------------------------------
    // A tap highlights the button and sends touch-down, then un-highlights it and sends
    // touch-up-inside (or -outside). The tracking hooks only tell a subclass of the touch: whatever
    // they do or return, the button still sends its control events. A disabled button sends nothing.
    void touchesBegan(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

    // Called when a touch starts on an enabled button. Returning false stops the further hooks
    // for that touch (not the control events).
    virtual bool beginTrackingWithTouch(const Touch&) { return true; }
    // Called when a tracked touch moves (taps do not move).
    virtual bool continueTrackingWithTouch(const Touch&) { return true; }
    // Called when a tracked touch ends, before the touch-up events are sent.
    virtual void endTrackingWithTouch(const Touch&) {}
    virtual void cancelTrackingWithTouch(const Touch&) {}
    bool isTracking() const { return tracking_; }

private:
    struct StateContent {
        std::optional<std::string> title;
        ColorRef titleColor;
        ColorRef titleShadowColor;
        std::shared_ptr<Image> image;
        std::shared_ptr<Image> backgroundImage;
    };
    template <class T> T lookUp(std::uint32_t state, T StateContent::*member) const;
    StateContent& contentFor(std::uint32_t state) { return content_[state]; }
    // Shows the current state's values in the subviews, making those that are needed.
    void updateContent();
    void attachInternalViews();
    Size titleSize(double maxWidth) const;
    Size imageSize() const;

    ButtonType type_ = ButtonType::Custom;
    std::map<std::uint32_t, StateContent> content_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<ImageView> backgroundView_;
    EdgeInsets contentEdgeInsets_;
    EdgeInsets titleEdgeInsets_;
    EdgeInsets imageEdgeInsets_;
    ContentHorizontalAlignment horizontalAlignment_ = ContentHorizontalAlignment::Center;
    ContentVerticalAlignment verticalAlignment_ = ContentVerticalAlignment::Center;
    bool tracking_ = false;
};

} // namespace platform
