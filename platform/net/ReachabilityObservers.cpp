#include "platform/net/ReachabilityObservers.h"

#include <vector>

namespace platform {

namespace {

// What an observer's token holds: dropping it removes the observer from the list, if the list is
// still there.
template <typename State> struct Registration {
    std::weak_ptr<State> state;
    std::uint64_t id = 0;

    ~Registration() {
        auto list = state.lock();
        if (!list)
            return;
        std::shared_ptr<std::function<void()>> removed;
        {
            std::lock_guard lock(list->mutex);
            auto it = list->observers.find(id);
            if (it == list->observers.end())
                return;
            removed = std::move(it->second);
            list->observers.erase(it);
        }
        // `removed` goes here, outside the lock: what it captured may reach back into the list.
    }
};

} // namespace

ReachabilityProvider::ChangeToken ReachabilityObservers::add(std::function<void()> changed) {
    auto registration = std::make_shared<Registration<State>>();
    registration->state = state_;
    std::lock_guard lock(state_->mutex);
    registration->id = state_->nextId++;
    state_->observers.emplace(registration->id, std::make_shared<std::function<void()>>(std::move(changed)));
    return registration;
}

void ReachabilityObservers::notifyAll() const {
    std::vector<std::shared_ptr<std::function<void()>>> observers;
    {
        std::lock_guard lock(state_->mutex);
        for (const auto& [id, observer] : state_->observers)
            observers.push_back(observer);
    }
    for (const auto& observer : observers)
        (*observer)();
}

std::size_t ReachabilityObservers::count() const {
    std::lock_guard lock(state_->mutex);
    return state_->observers.size();
}

} // namespace platform
