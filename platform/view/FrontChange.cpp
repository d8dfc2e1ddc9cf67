#include "platform/view/FrontChange.h"

#include <utility>

namespace platform {

namespace {

std::unique_ptr<FrontListener>& frontListenerSlot() {
    static std::unique_ptr<FrontListener> listener;
    return listener;
}

} // namespace

void frontMayHaveChanged() {
    if (auto* listener = frontListenerSlot().get())
        listener->frontMayHaveChanged();
}

FrontListener* frontListener() {
    return frontListenerSlot().get();
}

void setFrontListener(std::unique_ptr<FrontListener> listener) {
    // The old listener goes only once the new one is in place.
    auto old = std::exchange(frontListenerSlot(), std::move(listener));
}

} // namespace platform
