#include "platform/view/Layer.h"

#include "platform/runloop/RunLoop.h"
#include "platform/runloop/Timer.h"
#include "platform/view/View.h"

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

double LayerAnimation::activeDuration() const {
    if (std::isinf(repeatCount))
        return std::numeric_limits<double>::infinity();
    const double cycles = repeatCount > 0 ? repeatCount : 1;
    return duration * cycles * (autoreverses ? 2 : 1);
}

Layer::~Layer() {
    for (auto& [key, running] : animations_) {
        if (running.stopTimer)
            running.stopTimer->invalidate();
    }
}

void Layer::addAnimation(std::shared_ptr<LayerAnimation> animation, const std::string& key) {
    if (!animation)
        return;
    if (animations_.count(key))
        finish(key, false);
    Running running{animation, RunLoop::main().now(), nullptr};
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

void Layer::finish(const std::string& key, bool finished) {
    auto it = animations_.find(key);
    if (it == animations_.end())
        return;
    auto animation = it->second.animation;
    if (it->second.stopTimer)
        it->second.stopTimer->invalidate();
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
    for (const auto& key : animationKeys())
        finish(key, false);
}

std::shared_ptr<LayerAnimation> Layer::animationForKey(const std::string& key) const {
    auto it = animations_.find(key);
    return it == animations_.end() ? nullptr : it->second.animation;
}

std::vector<std::string> Layer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, running] : animations_)
        keys.push_back(key);
    return keys;
}

} // namespace platform
