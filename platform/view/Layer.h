#pragma once

#include "platform/runloop/Clock.h"
#include "platform/view/Animation.h"
#include "platform/view/Color.h"
#include "platform/view/Geometry.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Layer;
class Timer;
class View;

// Told when a layer animation starts and stops (finished is false when it was removed early).
// Held weakly.
class LayerAnimationDelegate {
public:
    virtual ~LayerAnimationDelegate() = default;
    virtual void animationDidStart(const class LayerAnimation&) {}
    virtual void animationDidStopFinished(const class LayerAnimation&, bool /*finished*/) {}
};

using LayerAnimationValue = std::variant<std::monostate, double, Point, Transform3D, ColorRef>;

// A layer animation as a record: a basic animation of one key path (from, to), a group of them, or
// a transition ("cube" from the left, "fade", ...). Nothing moves the model: the layer's own values
// stay as they are set; the renderer and tests read the running animations (Layer::presentedNumber).
class LayerAnimation {
public:
    enum class Kind { Basic, Group, Transition };
    // What the animation shows outside its active time. Forwards keeps its end values once it has
    // ended (while it stays on the layer: removedOnCompletion off); Backwards shows its start values
    // before it begins, which an animation that begins when it is added never shows; Both does both.
    // Removed shows nothing of it outside its active time.
    enum class FillMode { Removed, Forwards, Backwards, Both };

    static std::shared_ptr<LayerAnimation> basic(std::string keyPath);
    static std::shared_ptr<LayerAnimation> group(std::vector<std::shared_ptr<LayerAnimation>> animations);
    static std::shared_ptr<LayerAnimation> transition(std::string type, std::string subtype);

    Kind kind = Kind::Basic;
    std::string keyPath;                                     // Basic: "transform.scale", "opacity", ...
    LayerAnimationValue fromValue;                           // Basic
    LayerAnimationValue toValue;                             // Basic
    std::vector<std::shared_ptr<LayerAnimation>> animations; // Group
    std::string type;                                        // Transition: "cube", "fade", "push", ...
    std::string subtype;                                     // Transition: "fromLeft", ...
    double duration = 0.25;
    double repeatCount = 0; // infinity repeats for ever
    bool autoreverses = false;
    bool removedOnCompletion = true;
    FillMode fillMode = FillMode::Removed;
    AnimationCurve timing = AnimationCurve::Linear;
    std::weak_ptr<LayerAnimationDelegate> delegate;

    // Seconds from the start to the end of the last repetition; infinity when it never ends.
    double activeDuration() const;
    // The number this animation shows for a key path `elapsed` seconds after it started: a basic
    // animation of that key path with numbers for its ends, or the last such one in a group. The
    // members of a group run on the group's time, each through its own duration and timing, and
    // hold their end value when shorter than the group. Past the active duration: the end value
    // when the fill mode keeps it (Forwards, Both), else nothing. Nothing for other key paths.
    std::optional<double> numberAt(const std::string& keyPath, double elapsed) const;

private:
    // Seconds into one pass (0...duration) at `elapsed` within the active time, for repeats and
    // autoreverses.
    double passTime(double elapsed) const;
    std::optional<double> interpolatedNumber(double passSeconds) const;
};

// The drawing properties of a view: corners, border, shadow, clipping, depth and 3-D transform,
// plus the layer animations running on it. Owned by its view.
class Layer {
public:
    explicit Layer(View& owner) : owner_(owner) {}
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double r) { cornerRadius_ = r; }
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double w) { borderWidth_ = w; }
    const ColorRef& borderColor() const { return borderColor_; }
    void setBorderColor(ColorRef c) { borderColor_ = std::move(c); }
    const ColorRef& shadowColor() const { return shadowColor_; }
    void setShadowColor(ColorRef c) { shadowColor_ = std::move(c); }
    double shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(double o) { shadowOpacity_ = o; }
    Size shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(Size s) { shadowOffset_ = s; }
    double shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(double r) { shadowRadius_ = r; }
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool m) { masksToBounds_ = m; }
    double zPosition() const { return zPosition_; }
    void setZPosition(double z) { zPosition_ = z; }
    const Transform3D& transform() const { return transform_; }
    void setTransform(const Transform3D& t) { transform_ = t; }
    Point anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Point p) { anchorPoint_ = p; }

    // Adds (or replaces, under the same key) an animation starting now. Its delegate hears of the
    // start at once and of the stop when the clock passes its end; then it is removed unless
    // removedOnCompletion is off.
    void addAnimation(std::shared_ptr<LayerAnimation> animation, const std::string& key);
    void removeAnimationForKey(const std::string& key);
    void removeAllAnimations();
    std::shared_ptr<LayerAnimation> animationForKey(const std::string& key) const;
    std::vector<std::string> animationKeys() const;
    // Whether an animation is still on its way: added, and the clock not yet past its end. One that
    // repeats for ever never ends and does not count; one kept after its end by its fill mode is over.
    bool isAnimating() const;

    // The number the layer's animations show now, on the main run loop's clock, for a key path the
    // renderer draws ("transform.scale", "opacity"): that of the most recently added animation
    // that shows one (running, or ended and kept by its fill mode). Nothing when none does, and the
    // model's value is shown.
    std::optional<double> presentedNumber(const std::string& keyPath) const;

private:
    struct Running {
        std::shared_ptr<LayerAnimation> animation;
        TimePoint start;
        std::shared_ptr<Timer> stopTimer;
        std::uint64_t order = 0; // when it was added, among the layer's animations
    };
    void finish(const std::string& key, bool finished);

    View& owner_;
    double cornerRadius_ = 0;
    double borderWidth_ = 0;
    ColorRef borderColor_;
    ColorRef shadowColor_;
    double shadowOpacity_ = 0;
    Size shadowOffset_{0, -3};
    double shadowRadius_ = 3;
    bool masksToBounds_ = false;
    double zPosition_ = 0;
    Transform3D transform_;
    Point anchorPoint_{0.5, 0.5};
    std::map<std::string, Running> animations_;
    std::uint64_t added_ = 0;
};

} // namespace platform
