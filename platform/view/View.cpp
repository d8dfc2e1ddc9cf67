/*
 * Implements the view tree: geometry held as a center plus bounds, from which the frame is
 * derived; subviews owned by their parent, which they point back to weakly; walks for layout,
 * hit-testing and focus; and implicit animation. Animation runs through a process-wide stack of
 * transaction frames. animateWithDuration pushes a frame and runs the block, and each animatable
 * setter calls recordChange. When the innermost frame is enabled, recordChange stores a
 * PropertyAnimation from the value on screen to the new one. The model value changes at once,
 * while the presentation getters sample the animations against the main run loop's clock.
 * Completions are fired by timers, not by the animations.
 */
#include "platform/view/View.h"

#include "platform/runloop/MainThread.h"
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/Timer.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"

#include <algorithm>

namespace platform {

// The animation block being run, if any: setters of animatable properties record their change in
// it. Blocks nest; the innermost one counts.
class AnimationTransaction {
public:
    // One block's parameters; disabled marks a performWithoutAnimation block, which hides any
    // enabled block around it.
    struct Frame {
        Duration duration{};
        Duration delay{};
        std::uint32_t options = 0;
        TimePoint start;
        bool disabled = false;
    };

    static std::vector<Frame>& stack() {
        // A function-local static shared by every view, created on first use.
        static std::vector<Frame> frames;
        return frames;
    }

    static const Frame* current() {
        auto& frames = stack();
        // Only the innermost frame is consulted, so a disabled inner frame suppresses recording
        // even inside an animation block.
        if (frames.empty() || frames.back().disabled)
            return nullptr;
        return &frames.back();
    }
};

namespace {
Duration durationOf(double seconds) {
    // Zero or negative seconds give a zero duration; for example, -1 gives 0.
    return seconds > 0 ? platform::seconds(seconds) : Duration::zero();
}
} // namespace

View::View() : layer_(*this) {}

View::View(Rect frame) : layer_(*this) {
    // For example, frame (10, 20, 100, 50) gives bounds (0, 0, 100, 50) and center (60, 45).
    bounds_ = Rect(0, 0, frame.size.width, frame.size.height);
    center_ = Point{frame.midX(), frame.midY()};
}

View::~View() = default;

// --- Geometry -------------------------------------------------------------------------------------

Rect View::frame() const {
    // Derived from center and bounds size; the transform is ignored.
    return Rect(center_.x - bounds_.size.width / 2, center_.y - bounds_.size.height / 2, bounds_.size.width,
                bounds_.size.height);
}

void View::setFrame(Rect frame) {
    const Point newCenter{frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
    const Rect newBounds(bounds_.origin, frame.size);
    // Only the parts that differ are set, so an unchanged frame records no animation and triggers
    // no layout. The bounds origin is kept.
    if (!(newCenter == center_))
        setCenter(newCenter);
    if (!(newBounds == bounds_))
        setBounds(newBounds);
}

void View::setBounds(Rect bounds) {
    const Size oldSize = bounds_.size;
    recordChange(AnimatedProperty::Bounds, bounds_, bounds);
    bounds_ = bounds;
    // Only a size change lays out and autoresizes; moving the bounds origin does not.
    if (!(oldSize == bounds.size)) {
        setNeedsLayout();
        resizeSubviews(oldSize);
    }
}

void View::setCenter(Point center) {
    recordChange(AnimatedProperty::Center, center_, center);
    center_ = center;
}

void View::setTransform(AffineTransform transform) {
    recordChange(AnimatedProperty::Transform, transform_, transform);
    transform_ = transform;
}

void View::resizeSubviews(Size oldSize) {
    if (!autoresizesSubviews_)
        return;
    const double dw = bounds_.size.width - oldSize.width;
    const double dh = bounds_.size.height - oldSize.height;
    for (auto& sub : subviews_) {
        const std::uint32_t mask = sub->autoresizingMask();
        if (mask == AutoresizingNone)
            continue;
        Rect f = sub->frame();
        // Split the change among the flexible parts of each axis.
        const auto share = [](double delta, bool a, bool b, bool c, double& first, double& size) {
            // The change is split evenly among the flexible parts. For example, width +30 with a
            // flexible left margin and width gives each part 15, so x and w each grow by 15. A
            // flexible right margin counts as a part, but its share moves nothing.
            const int parts = int(a) + int(b) + int(c);
            if (parts == 0)
                return;
            const double each = delta / parts;
            if (a)
                first += each;
            if (b)
                size += each;
        };
        double x = f.origin.x, w = f.size.width, y = f.origin.y, h = f.size.height;
        share(dw, mask & AutoresizingFlexibleLeftMargin, mask & AutoresizingFlexibleWidth,
              mask & AutoresizingFlexibleRightMargin, x, w);
        share(dh, mask & AutoresizingFlexibleTopMargin, mask & AutoresizingFlexibleHeight,
              mask & AutoresizingFlexibleBottomMargin, y, h);
        sub->setFrame(Rect(x, y, w, h));
    }
}

Point View::convertPointToView(Point point, const View* to) const {
    // Up to the window (or the top of the tree), ignoring transforms as layouts do.
    Point p = point;
    const View* v = this;
    while (v) {
        const Rect f = v->frame();
        // Each step takes a point from v's bounds coordinates into its parent's. For example, (5,
        // 5) in a view with frame origin (10, 20) and bounds origin (0, 0) becomes (15, 25).
        p.x += f.origin.x - v->bounds_.origin.x;
        p.y += f.origin.y - v->bounds_.origin.y;
        auto parent = v->superview_.lock();
        if (!parent)
            break;
        v = parent.get();
    }
    if (!to)
        return p;
    // The result is relative to `to` only when both views share the same top of the tree.
    const Point toOrigin = to->convertPointToView(Point{0, 0}, nullptr);
    return Point{p.x - toOrigin.x, p.y - toOrigin.y};
}

Point View::convertPointFromView(Point point, const View* from) const {
    // Both points are brought to the top of the tree, then subtracted.
    const Point inTop = from ? from->convertPointToView(point, nullptr) : point;
    const Point origin = convertPointToView(Point{0, 0}, nullptr);
    return Point{inTop.x - origin.x, inTop.y - origin.y};
}

Rect View::convertRectToView(Rect rect, const View* to) const {
    return Rect(convertPointToView(rect.origin, to), rect.size);
}

Rect View::frameInWindow() const {
    return Rect(convertPointToView(bounds_.origin, nullptr), bounds_.size);
}

// --- Appearance -----------------------------------------------------------------------------------

void View::setAlpha(double alpha) {
    recordChange(AnimatedProperty::Alpha, alpha_, alpha);
    alpha_ = alpha;
}

void View::setBackgroundColor(ColorRef color) {
    recordChange(AnimatedProperty::BackgroundColor, backgroundColor_, color);
    backgroundColor_ = std::move(color);
}

ColorRef View::inheritedTintColor() const {
    for (const View* v = this; v;) {
        if (v->tintColor_)
            return v->tintColor_;
        auto parent = v->superview_.lock();
        v = parent.get();
    }
    // No view up the chain sets a tint, so a fixed default is returned.
    return Color::rgb255(0, 122, 255);
}

std::shared_ptr<View> View::viewWithTag(std::int64_t tag) {
    // Searches depth first, checking this view before its subviews in order.
    if (tag_ == tag)
        return std::static_pointer_cast<View>(shared_from_this());
    for (auto& sub : subviews_) {
        if (auto found = sub->viewWithTag(tag))
            return found;
    }
    return nullptr;
}

// --- Hierarchy ------------------------------------------------------------------------------------

std::shared_ptr<Window> View::window() const {
    auto parent = superview_.lock();
    // A view with no superview has no window here.
    return parent ? parent->window() : nullptr;
}

void View::addSubview(const std::shared_ptr<View>& view) {
    insertSubviewAtIndex(view, subviews_.size());
}

void View::insertSubviewAtIndex(const std::shared_ptr<View>& view, std::size_t index) {
    assertMainThread("View");
    if (!view || view.get() == this)
        return;
    // Keeps the view alive while it is detached from a previous parent.
    auto keep = view;
    if (view->superview_.lock().get() == this) {
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        const std::size_t old = static_cast<std::size_t>(it - subviews_.begin());
        subviews_.erase(it);
        // Removing the view shifted later positions down. For example, moving A in [A, B, C] to
        // index 3 erases it (old 0), index becomes 2, giving [B, C, A].
        if (index > old)
            --index;
    } else {
        view->removeFromSuperview();
    }
    // An index past the end appends, placing the view on top.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->superview_ = std::static_pointer_cast<View>(shared_from_this());
    // Notifications come in order: the parent, then the view's superview change, then its window
    // change.
    didAddSubview(*view);
    view->didMoveToSuperview();
    view->didMoveToWindow();
}

void View::insertSubviewBelowSubview(const std::shared_ptr<View>& view, const View* sibling) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& s) { return s.get() == sibling; });
    // A sibling that is not found gives the size as the index, so the view goes on top.
    insertSubviewAtIndex(view, static_cast<std::size_t>(it - subviews_.begin()));
}

void View::insertSubviewAboveSubview(const std::shared_ptr<View>& view, const View* sibling) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& s) { return s.get() == sibling; });
    insertSubviewAtIndex(view, it == subviews_.end() ? subviews_.size()
                                                     : static_cast<std::size_t>(it - subviews_.begin()) + 1);
}

void View::removeFromSuperview() {
    auto parent = superview_.lock();
    if (!parent)
        return;
    auto keep = std::static_pointer_cast<View>(shared_from_this());
    // A first responder inside the leaving subtree gives up its focus (and the keyboard).
    if (auto w = window()) {
        if (auto first = std::dynamic_pointer_cast<View>(w->firstResponder());
            first && first->isDescendantOfView(this))
            first->resignFirstResponder();
    }
    parent->willRemoveSubview(*this);
    auto& siblings = parent->subviews_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
    superview_.reset();
    didMoveToSuperview();
    didMoveToWindow();
}

void View::bringSubviewToFront(const View* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& s) { return s.get() == view; });
    if (it == subviews_.end())
        return;
    auto keep = *it;
    subviews_.erase(it);
    // The last subview is drawn last and hit-tested first.
    subviews_.push_back(keep);
}

void View::sendSubviewToBack(const View* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& s) { return s.get() == view; });
    if (it == subviews_.end())
        return;
    auto keep = *it;
    subviews_.erase(it);
    subviews_.insert(subviews_.begin(), keep);
}

bool View::isDescendantOfView(const View* view) const {
    for (const View* v = this; v;) {
        if (v == view)
            return true;
        auto parent = v->superview_.lock();
        v = parent.get();
    }
    return false;
}

// --- Layout and drawing ---------------------------------------------------------------------------

void View::layoutIfNeeded() {
    if (needsLayout_) {
        // The flag is cleared before layoutSubviews, so a setNeedsLayout during layout is kept for
        // the next pass.
        needsLayout_ = false;
        layoutSubviews();
    }
    const auto subviews = subviews_; // layout may add or remove subviews
    for (auto& sub : subviews)
        sub->layoutIfNeeded();
}

void View::drawRect(GraphicsContext&, Rect) {}

Size View::sizeThatFits(Size) const {
    return bounds_.size;
}

void View::sizeToFit() {
    // Keeps the frame's origin; the center moves by half the size change.
    const Size fitting = sizeThatFits(bounds_.size);
    Rect f = frame();
    f.size = fitting;
    setFrame(f);
}

// --- Touches --------------------------------------------------------------------------------------

bool View::pointInside(Point point) const {
    return bounds_.contains(point);
}

std::shared_ptr<View> View::hitTest(Point point) {
    // Hidden, nearly transparent (alpha below 0.01), non-interactive, or outside its own bounds:
    // no hit for the view or any subview, even subviews drawn outside it.
    if (hidden_ || alpha_ < 0.01 || !userInteractionEnabled_ || !pointInside(point))
        return nullptr;
    // Walks from the topmost subview down. For example, with a subview at frame origin (10, 10),
    // the point (15, 12) becomes (5, 2) in it.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        const auto& sub = *it;
        const Rect f = sub->frame();
        // `point` is in this view's bounds coordinates, as the subviews' frames are.
        const Point local{point.x - f.origin.x + sub->bounds_.origin.x,
                          point.y - f.origin.y + sub->bounds_.origin.y};
        if (auto hit = sub->hitTest(local))
            return hit;
    }
    return std::static_pointer_cast<View>(shared_from_this());
}

void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
    if (!recognizer)
        return;
    // The recognizer is given its view before it is stored.
    recognizer->setView(std::static_pointer_cast<View>(shared_from_this()));
    recognizers_.push_back(std::move(recognizer));
}

void View::removeGestureRecognizer(const GestureRecognizer* recognizer) {
    recognizers_.erase(std::remove_if(recognizers_.begin(), recognizers_.end(),
                                      [&](auto& r) { return r.get() == recognizer; }),
                       recognizers_.end());
}

std::shared_ptr<Responder> View::nextResponder() const {
    // A controller comes next only for its loaded root view; any other view passes to its
    // superview.
    if (auto controller = viewController_.lock();
        controller && controller->isViewLoaded() && controller->view().get() == this)
        return controller;
    return superview_.lock();
}

bool View::endEditing(bool) {
    // Depth first, stopping at the first view that resigns.
    if (isFirstResponder())
        return resignFirstResponder();
    for (auto& sub : subviews_) {
        if (sub->endEditing(true))
            return true;
    }
    return false;
}

// --- Animation ------------------------------------------------------------------------------------

void View::recordChange(AnimatedProperty property, AnimatedValue from, AnimatedValue to) {
    const auto* transaction = AnimationTransaction::current();
    if (!transaction)
        return;
    const TimePoint now = RunLoop::main().now();
    // An animation already running on the property starts the new one from what is on screen.
    if (auto shown = presented(property))
        from = *shown;
    // At most one animation is kept per property.
    animations_.erase(std::remove_if(animations_.begin(), animations_.end(),
                                     [&](const PropertyAnimation& a) { return a.property == property; }),
                      animations_.end());
    PropertyAnimation animation{property,
                                std::move(from),
                                std::move(to),
                                now,
                                transaction->delay,
                                transaction->duration,
                                curveOfOptions(transaction->options)};
    animation.repeats = transaction->options & AnimationOptionRepeat;
    animation.autoreverses = transaction->options & AnimationOptionAutoreverse;
    animations_.push_back(std::move(animation));
}

std::optional<AnimatedValue> View::presented(AnimatedProperty property) const {
    const TimePoint now = RunLoop::main().now();
    for (const auto& a : animations_) {
        // A finished, non-repeating animation is ignored, so the model value shows.
        if (a.property == property && (a.repeats || now < a.end()))
            return a.valueAt(now);
    }
    return std::nullopt;
}

void View::pruneFinishedAnimations() {
    const TimePoint now = RunLoop::main().now();
    animations_.erase(
        std::remove_if(animations_.begin(), animations_.end(),
                       [&](const PropertyAnimation& a) { return !a.repeats && now >= a.end(); }),
        animations_.end());
    if (transition_ && now >= transition_->end())
        transition_.reset();
}

Rect View::presentationFrame() const {
    Point c = center_;
    Rect b = bounds_;
    // Center and bounds are sampled separately, since either may be animating alone.
    if (auto v = presented(AnimatedProperty::Center))
        c = std::get<Point>(*v);
    if (auto v = presented(AnimatedProperty::Bounds))
        b = std::get<Rect>(*v);
    return Rect(c.x - b.size.width / 2, c.y - b.size.height / 2, b.size.width, b.size.height);
}

double View::presentationAlpha() const {
    auto v = presented(AnimatedProperty::Alpha);
    return v ? std::get<double>(*v) : alpha_;
}

AffineTransform View::presentationTransform() const {
    auto v = presented(AnimatedProperty::Transform);
    return v ? std::get<AffineTransform>(*v) : transform_;
}

ColorRef View::presentationBackgroundColor() const {
    auto v = presented(AnimatedProperty::BackgroundColor);
    return v ? std::get<ColorRef>(*v) : backgroundColor_;
}

void View::animateWithDuration(double duration, std::function<void()> animations,
                               std::function<void(bool)> completion) {
    animateWithDuration(duration, 0, AnimationOptionNone, std::move(animations), std::move(completion));
}

void View::animateWithDuration(double duration, double delay, std::uint32_t options,
                               std::function<void()> animations, std::function<void(bool)> completion) {
    assertMainThread("View::animateWithDuration");
    auto& frames = AnimationTransaction::stack();
    frames.push_back({durationOf(duration), durationOf(delay), options, RunLoop::main().now(), false});
    if (animations)
        animations();
    // Popped after the block, so an enclosing block applies again.
    frames.pop_back();
    // The completion runs once the clock passes the end, even when nothing changed. A repeating
    // animation never ends on its own.
    if (completion && !(options & AnimationOptionRepeat)) {
        // Fires after the delay plus duration and always passes true.
        Timer::scheduled(durationOf(delay) + durationOf(duration), Timer::Repeats::No,
                         [completion = std::move(completion)] { completion(true); });
    }
}

void View::transitionWithView(const std::shared_ptr<View>& view, double duration, std::uint32_t options,
                              std::function<void()> animations, std::function<void(bool)> completion) {
    assertMainThread("View::transitionWithView");
    // Changes in the block apply at once; the view's transition covers them visually.
    if (view)
        view->transition_ = ViewTransition{options, RunLoop::main().now(), durationOf(duration)};
    performWithoutAnimation([&] {
        if (animations)
            animations();
    });
    std::weak_ptr<View> weakView = view;
    // Captures the view weakly so the timer does not keep it alive, and prunes its finished
    // animations at the end.
    Timer::scheduled(durationOf(duration), Timer::Repeats::No,
                     [weakView, completion = std::move(completion)] {
                         if (auto v = weakView.lock())
                             v->pruneFinishedAnimations();
                         if (completion)
                             completion(true);
                     });
}

void View::transitionFromViewToView(const std::shared_ptr<View>& from, const std::shared_ptr<View>& to,
                                    double duration, std::uint32_t options,
                                    std::function<void(bool)> completion) {
    // Without a superview for `from`, the transition runs on `to` and the block changes nothing.
    auto container = from ? from->superview() : nullptr;
    transitionWithView(
        container ? container : to, duration, options,
        [&] {
            if (!container || !to)
                return;
            // `to` takes `from`'s frame and place just above it before `from` leaves.
            to->setFrame(from->frame());
            container->insertSubviewAboveSubview(to, from.get());
            from->removeFromSuperview();
        },
        std::move(completion));
}

void View::performWithoutAnimation(const std::function<void()>& changes) {
    auto& frames = AnimationTransaction::stack();
    // A disabled frame; it nests like an animation block.
    frames.push_back({Duration::zero(), Duration::zero(), 0, RunLoop::main().now(), true});
    changes();
    frames.pop_back();
}

} // namespace platform
