/*
 * Keeps each layer animation as a record with a start time on the main run loop's clock and
 * computes values from elapsed time on demand, without changing the layer's model properties.
 * addAnimation stores a Running entry under a key, stamps it with an increasing order and, for
 * finite animations, schedules a one-shot timer that calls finish at the end. finish is the single
 * path out: it cancels the timer, either erases or keeps the entry, and then tells the delegate.
 * presentedNumber asks each entry's numberAt for the current elapsed seconds and keeps the answer
 * of the newest entry.
 */
#include "platform/view/Layer.h"

#include "platform/runloop/RunLoop.h"
#include "platform/runloop/Timer.h"
#include "platform/view/View.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

std::shared_ptr<LayerAnimation> LayerAnimation::basic(std::string keyPath) {
    auto a = std::make_shared<LayerAnimation>();
    a->kind = Kind::Basic;
    a->keyPath = std::move(keyPath);
    return a;
}

std::shared_ptr<LayerAnimation>
LayerAnimation::group(std::vector<std::shared_ptr<LayerAnimation>> animations) {
    auto a = std::make_shared<LayerAnimation>();
    a->kind = Kind::Group;
    a->animations = std::move(animations);
    return a;
}

std::shared_ptr<LayerAnimation> LayerAnimation::transition(std::string type, std::string subtype) {
    auto a = std::make_shared<LayerAnimation>();
    a->kind = Kind::Transition;
    a->type = std::move(type);
    a->subtype = std::move(subtype);
    return a;
}

// Example: duration 0.25, repeatCount 3, autoreverses on gives 0.25 * 3 * 2 = 1.5 seconds; a
// repeatCount of 0 counts as one pass.
double LayerAnimation::activeDuration() const {
    if (std::isinf(repeatCount))
        return std::numeric_limits<double>::infinity();
    const double cycles = repeatCount > 0 ? repeatCount : 1;
    return duration * cycles * (autoreverses ? 2 : 1);
}

// A zero, negative or NaN duration fails the test and pins the pass at 0.
double LayerAnimation::passTime(double elapsed) const {
    if (!(duration > 0))
        return 0;
    const double active = activeDuration();
    if (elapsed >= active) {
        // The end of the last pass: back at the start when the last pass ran in reverse.
        return autoreverses ? 0 : duration;
    }
    if (autoreverses) {
        // Example: duration 1, autoreverses, elapsed 1.5 gives phase 1.5, past the forward half,
        // so the pass is 2 - 1.5 = 0.5, on its way back.
        const double phase = std::fmod(elapsed, 2 * duration);
        return phase <= duration ? phase : 2 * duration - phase;
    }
    return std::fmod(elapsed, duration);
}

std::optional<double> LayerAnimation::interpolatedNumber(double passSeconds) const {
    const auto* from = std::get_if<double>(&fromValue);
    const auto* to = std::get_if<double>(&toValue);
    if (!from || !to)
        return std::nullopt;
    // A zero duration jumps straight to the end value; otherwise progress is clamped, so a group
    // member shorter than its group holds its end value. Example: pass 0.5 of a duration of 2
    // gives 0.25 before the timing curve.
    const double linear = duration > 0 ? std::clamp(passSeconds / duration, 0.0, 1.0) : 1.0;
    const double progress = applyCurve(timing, linear);
    return *from + (*to - *from) * progress;
}

std::optional<double> LayerAnimation::numberAt(const std::string& path, double elapsed) const {
    if (kind == Kind::Transition)
        return std::nullopt;
    const bool before = elapsed < 0;
    const bool after = elapsed >= activeDuration();
    if (before && fillMode != FillMode::Backwards && fillMode != FillMode::Both)
        return std::nullopt;
    if (after && fillMode != FillMode::Forwards && fillMode != FillMode::Both)
        return std::nullopt;
    // Before the start (shown only with a backwards fill) the pass is 0, so the start value shows;
    // past the end, passTime gives the last pass's end.
    const double pass = before ? 0 : passTime(elapsed);
    if (kind == Kind::Basic)
        return keyPath == path ? interpolatedNumber(pass) : std::nullopt;
    // Group members run on the group's pass time; a later member of the same key path overrides an
    // earlier one. Members that are not basic animations are skipped.
    std::optional<double> shown;
    for (const auto& member : animations) {
        if (member && member->kind == Kind::Basic && member->keyPath == path) {
            if (auto value = member->interpolatedNumber(pass))
                shown = value;
        }
    }
    return shown;
}

// Stops pending end timers so that none fires for a layer that is gone.
Layer::~Layer() {
    for (auto& [key, running] : animations_) {
        if (running.stopTimer)
            running.stopTimer->invalidate();
    }
}

void Layer::addAnimation(std::shared_ptr<LayerAnimation> animation, const std::string& key) {
    if (!animation)
        return;
    // A replaced animation is stopped as unfinished before the new one takes its key, so its
    // delegate hears the stop before the new delegate hears the start.
    if (animations_.count(key))
        finish(key, false);
    // The pre-increment makes the first order 1, above the 0 presentedNumber starts from.
    Running running{animation, RunLoop::main().now(), nullptr, ++added_};
    const double active = animation->activeDuration();
    if (!std::isinf(active)) {
        std::weak_ptr<Responder> owner = owner_.weak_from_this();
        Layer* self = this;
        running.stopTimer =
            Timer::scheduled(seconds(active), Timer::Repeats::No, [owner, self, key, animation] {
                auto alive = owner.lock();
                if (!alive)
                    return;
                auto it = self->animations_.find(key);
                if (it != self->animations_.end() && it->second.animation == animation)
                    self->finish(key, true);
            });
    }
    animations_[key] = running;
    if (auto delegate = animation->delegate.lock())
        delegate->animationDidStart(*animation);
}

// Entries kept after their end stay in the map, so the clock, not the map's contents, decides.
bool Layer::isAnimating() const {
    const TimePoint now = RunLoop::main().now();
    for (const auto& [key, running] : animations_) {
        const double active = running.animation->activeDuration();
        if (!std::isinf(active) && now < running.start + seconds(active))
            return true;
    }
    return false;
}

void Layer::finish(const std::string& key, bool finished) {
    auto it = animations_.find(key);
    if (it == animations_.end())
        return;
    auto animation = it->second.animation;
    if (it->second.stopTimer)
        it->second.stopTimer->invalidate();
    // A finished animation with removedOnCompletion off stays in the map without a timer, so its
    // fill values can still be presented. The local copy keeps the animation alive for the
    // delegate call after the erase.
    if (!finished || animation->removedOnCompletion)
        animations_.erase(it);
    else
        it->second.stopTimer.reset();
    if (auto delegate = animation->delegate.lock())
        delegate->animationDidStopFinished(*animation, finished);
}

void Layer::removeAnimationForKey(const std::string& key) {
    finish(key, false);
}

void Layer::removeAllAnimations() {
    // Iterates over a copy of the keys because finish erases from the map.
    for (const auto& key : animationKeys())
        finish(key, false);
}

std::shared_ptr<LayerAnimation> Layer::animationForKey(const std::string& key) const {
    auto it = animations_.find(key);
    return it == animations_.end() ? nullptr : it->second.animation;
}

std::optional<double> Layer::presentedNumber(const std::string& keyPath) const {
    const TimePoint now = RunLoop::main().now();
    std::optional<double> shown;
    std::uint64_t newest = 0;
    for (const auto& [key, running] : animations_) {
        // The map is walked in key order, not in order of adding, so the stored order decides
        // which answer wins; older entries are skipped without being evaluated.
        if (running.order < newest)
            continue;
        const double elapsed = std::chrono::duration<double>(now - running.start).count();
        if (auto value = running.animation->numberAt(keyPath, elapsed)) {
            shown = value;
            newest = running.order;
        }
    }
    return shown;
}

std::vector<std::string> Layer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, running] : animations_)
        keys.push_back(key);
    return keys;
}

} // namespace platform
