/*
 * Keeps a vector of observers matched by name and optional object, and hands out Tokens whose
 * deleters remove their observer. Each token holds a weak pointer to the center's alive_ flag, so
 * a token destroyed after its center, for example after resetDefaultCenter, only frees its own
 * state. postNotification calls handlers synchronously, in insertion order.
 */
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>

namespace platform {

namespace {
std::unique_ptr<NotificationCenter>& notificationCenterSlot() {
    static std::unique_ptr<NotificationCenter> center;
    return center;
}

// Per-token state; centerAlive expires when the center is destroyed, which guards use of the raw
// center pointer.
struct TokenState {
    std::weak_ptr<bool> centerAlive;
    NotificationCenter* center;
    std::uint64_t id;
};
} // namespace

Rect Notification::rectForKey(const std::string& key) const {
    auto it = userInfo.find(key);
    if (it == userInfo.end())
        return Rect();
    if (const auto* rect = std::any_cast<Rect>(&it->second))
        return *rect;
    return Rect();
}

NotificationCenter& NotificationCenter::defaultCenter() {
    if (!notificationCenterSlot())
        notificationCenterSlot() = std::make_unique<NotificationCenter>();
    return *notificationCenterSlot();
}

void NotificationCenter::resetDefaultCenter() {
    notificationCenterSlot().reset();
}

NotificationCenter::Token NotificationCenter::addObserver(std::string name, const void* object,
                                                          Handler handler) {
    // Ids only increase, so a removed observer's id is never given to a new one.
    const std::uint64_t id = nextId_++;
    observers_.push_back({id, std::move(name), object, std::make_shared<Handler>(std::move(handler))});
    auto state = new TokenState{alive_, this, id};
    return Token(state, [](void* p) {
        auto* s = static_cast<TokenState*>(p);
        if (!s->centerAlive.expired()) {
            auto& list = s->center->observers_;
            list.erase(
                std::remove_if(list.begin(), list.end(), [&](const Observer& o) { return o.id == s->id; }),
                list.end());
        }
        delete s;
    });
}

void NotificationCenter::removeObserver(const Token& token) {
    if (!token)
        return;
    auto* s = static_cast<TokenState*>(token.get());
    // The token stays valid; when it is later destroyed its deleter finds no matching id and
    // erases nothing.
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [&](const Observer& o) { return o.id == s->id; }),
                     observers_.end());
}

void NotificationCenter::postNotification(const Notification& notification) {
    const auto hears = [&notification](const Observer& o) {
        // A null observer object matches any poster; a set one matches only that exact pointer.
        return o.name == notification.name && (!o.object || o.object == notification.object);
    };
    // Most posts (a save, say) have nobody listening: no copy for them.
    if (std::none_of(observers_.begin(), observers_.end(), hears))
        return;
    // Handlers may add or remove observers: work on a copy and skip the removed ones.
    const auto observers = observers_;
    for (const auto& o : observers) {
        if (!hears(o))
            continue;
        // An observer removed by an earlier handler of this same post is skipped; one added during
        // the post is not in the copy and first hears the next post.
        const bool stillThere = std::any_of(observers_.begin(), observers_.end(),
                                            [&](const Observer& current) { return current.id == o.id; });
        if (stillThere)
            (*o.handler)(notification);
    }
}

} // namespace platform
