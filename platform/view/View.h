#pragma once

#include "platform/view/Animation.h"
#include "platform/view/Color.h"
#include "platform/view/Forward.h"
#include "platform/view/Geometry.h"
#include "platform/view/Layer.h"
#include "platform/view/Responder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Image;

enum AutoresizingMask : std::uint32_t {
    AutoresizingNone = 0,
    AutoresizingFlexibleLeftMargin = 1 << 0,
    AutoresizingFlexibleWidth = 1 << 1,
    AutoresizingFlexibleRightMargin = 1 << 2,
    AutoresizingFlexibleTopMargin = 1 << 3,
    AutoresizingFlexibleHeight = 1 << 4,
    AutoresizingFlexibleBottomMargin = 1 << 5,
};

enum class ContentMode {
    ScaleToFill,
    ScaleAspectFit,
    ScaleAspectFill,
    Redraw,
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

// A rectangle on screen and the root of everything drawn: it has a frame in its superview's
// coordinates, a layer with the drawing properties, and subviews in back-to-front order.
//
// Ownership: a view keeps its subviews alive; the superview link is weak. Views are made through
// View::make<T>(...) (or T::create) and used through std::shared_ptr, on the main thread only.
//
// Block animations (animateWithDuration) change the model at once; the presented value of an
// animated property follows the virtual clock until the animation's end, when its completion runs.
class View : public Responder {
public:
    template <class T = View, class... Args> static std::shared_ptr<T> make(Args&&... args) {
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<View&>(*view).didMake();
        return view;
    }

    View();
    explicit View(Rect frame);
    ~View() override;

    // The class name shown in dumps of the view tree ("View", "Label", "BKPassCodeView", ...).
    virtual std::string className() const { return "View"; }
    // What a dump of the view tree shows besides the class and geometry: the text a label or button
    // shows, a field's placeholder, a state ("text=\"Hello\" selected"). Empty by default.
    virtual std::string dumpAttributes() const { return {}; }

    // --- Geometry -----------------------------------------------------------------------------
    Rect frame() const;
    void setFrame(Rect frame);
    Rect bounds() const { return bounds_; }
    void setBounds(Rect bounds);
    Point center() const { return center_; }
    void setCenter(Point center);
    const AffineTransform& transform() const { return transform_; }
    void setTransform(AffineTransform transform);
    std::uint32_t autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(std::uint32_t mask) { autoresizingMask_ = mask; }
    bool autoresizesSubviews() const { return autoresizesSubviews_; }
    void setAutoresizesSubviews(bool on) { autoresizesSubviews_ = on; }
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode) { contentMode_ = mode; }

    Point convertPointToView(Point point, const View* to) const;
    Point convertPointFromView(Point point, const View* from) const;
    Rect convertRectToView(Rect rect, const View* to) const;
    // The frame in window coordinates (the origin of the window when not in one).
    Rect frameInWindow() const;

    // --- Appearance ---------------------------------------------------------------------------
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    const ColorRef& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(ColorRef color);
    // A background tiled from an image ("colour with pattern image").
    const std::shared_ptr<Image>& backgroundPatternImage() const { return backgroundPattern_; }
    void setBackgroundPatternImage(std::shared_ptr<Image> image) { backgroundPattern_ = std::move(image); }
    const ColorRef& tintColor() const { return tintColor_; }
    void setTintColor(ColorRef color) { tintColor_ = std::move(color); }
    // The tint the view shows: its own, else the nearest ancestor's, else the platform's blue.
    ColorRef inheritedTintColor() const;
    bool clipsToBounds() const { return layer_.masksToBounds(); }
    void setClipsToBounds(bool clips) { layer_.setMasksToBounds(clips); }
    Layer& layer() { return layer_; }
    const Layer& layer() const { return layer_; }

    std::int64_t tag() const { return tag_; }
    void setTag(std::int64_t tag) { tag_ = tag; }
    // This view or the first descendant (depth first, in subview order) with the tag.
    std::shared_ptr<View> viewWithTag(std::int64_t tag);

    // An accessibility-style name tests may use to find a view; never shown.
    const std::string& testIdentifier() const { return testIdentifier_; }
    void setTestIdentifier(std::string id) { testIdentifier_ = std::move(id); }

    // --- Hierarchy ----------------------------------------------------------------------------
    std::shared_ptr<View> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubviewAtIndex(const std::shared_ptr<View>& view, std::size_t index);
    void insertSubviewBelowSubview(const std::shared_ptr<View>& view, const View* sibling);
    void insertSubviewAboveSubview(const std::shared_ptr<View>& view, const View* sibling);
    void removeFromSuperview();
    void bringSubviewToFront(const View* view);
    void sendSubviewToBack(const View* view);
    bool isDescendantOfView(const View* view) const;
    // The window this view is in, or null.
    virtual std::shared_ptr<Window> window() const;

    // Called after the view joined or left a superview or window.
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}
    virtual void willRemoveSubview(View&) {}
    virtual void didAddSubview(View&) {}

    // --- Layout and drawing -------------------------------------------------------------------
    void setNeedsLayout() { needsLayout_ = true; }
    // Runs layoutSubviews now when a layout is pending, then in the subviews.
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    void setNeedsDisplay() { ++displayGeneration_; }
    std::uint64_t displayGeneration() const { return displayGeneration_; }
    // Views that draw themselves override this; the renderer calls it with its context for every
    // visible view, after the background and before the subviews.
    virtual void drawRect(GraphicsContext& context, Rect rect);
    // The size that fits the content (labels, buttons); the current size by default.
    virtual Size sizeThatFits(Size size) const;
    void sizeToFit();

    // --- Touches ------------------------------------------------------------------------------
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool on) { userInteractionEnabled_ = on; }
    bool isExclusiveTouch() const { return exclusiveTouch_; }
    void setExclusiveTouch(bool on) { exclusiveTouch_ = on; }
    // The deepest visible, interactive descendant (or this view) that contains the point, in this
    // view's coordinates. Hidden views, views with alpha below 0.01, views with user interaction off
    // and points outside the bounds are skipped; later subviews are in front.
    virtual std::shared_ptr<View> hitTest(Point point);
    virtual bool pointInside(Point point) const;

    void addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
    void removeGestureRecognizer(const GestureRecognizer* recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }

    std::shared_ptr<Responder> nextResponder() const override;
    // The controller whose root view this is (weak), set by the controller.
    std::shared_ptr<ViewController> viewController() const { return viewController_.lock(); }
    void setViewController(const std::shared_ptr<ViewController>& controller) {
        viewController_ = controller;
    }

    // Resigns the first responder among this view and its descendants.
    bool endEditing(bool force);

    // --- Animation ----------------------------------------------------------------------------
    static void animateWithDuration(double duration, std::function<void()> animations,
                                    std::function<void(bool)> completion = {});
    static void animateWithDuration(double duration, double delay, std::uint32_t options,
                                    std::function<void()> animations, std::function<void(bool)> completion);
    // Runs `animations` at once and shows a transition of `view` (flip, curl, dissolve) for the
    // duration; the completion runs at its end.
    static void transitionWithView(const std::shared_ptr<View>& view, double duration, std::uint32_t options,
                                   std::function<void()> animations, std::function<void(bool)> completion);
    // Puts `to` in the place of `from` in from's superview at once and shows a transition for the
    // duration; the completion runs at its end.
    static void transitionFromViewToView(const std::shared_ptr<View>& from, const std::shared_ptr<View>& to,
                                         double duration, std::uint32_t options,
                                         std::function<void(bool)> completion);
    // Changes made in the block are not animated, even inside an animation block.
    static void performWithoutAnimation(const std::function<void()>& changes);

    // The values on screen now (the model value when nothing animates).
    Rect presentationFrame() const;
    double presentationAlpha() const;
    AffineTransform presentationTransform() const;
    ColorRef presentationBackgroundColor() const;
    const std::vector<PropertyAnimation>& runningAnimations() const { return animations_; }
    const std::optional<ViewTransition>& runningTransition() const { return transition_; }
    // Drops animations and transitions that have ended by now.
    void pruneFinishedAnimations();

protected:
    // Called once right after make() constructed the view: the place to add subviews (the object is
    // owned by a shared pointer by then).
    virtual void didMake() {}

private:
    friend class AnimationTransaction;
    void recordChange(AnimatedProperty property, AnimatedValue from, AnimatedValue to);
    std::optional<AnimatedValue> presented(AnimatedProperty property) const;
    void resizeSubviews(Size oldSize);

    Point center_;
    Rect bounds_;
    AffineTransform transform_;
    std::uint32_t autoresizingMask_ = AutoresizingNone;
    bool autoresizesSubviews_ = true;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    double alpha_ = 1;
    bool hidden_ = false;
    bool opaque_ = true;
    ColorRef backgroundColor_;
    std::shared_ptr<Image> backgroundPattern_;
    ColorRef tintColor_;
    Layer layer_;
    std::int64_t tag_ = 0;
    std::string testIdentifier_;
    std::weak_ptr<View> superview_;
    std::vector<std::shared_ptr<View>> subviews_;
    bool needsLayout_ = true;
    std::uint64_t displayGeneration_ = 0;
    bool userInteractionEnabled_ = true;
    bool exclusiveTouch_ = false;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
    std::weak_ptr<ViewController> viewController_;
    std::vector<PropertyAnimation> animations_;
    std::optional<ViewTransition> transition_;
};

} // namespace platform
