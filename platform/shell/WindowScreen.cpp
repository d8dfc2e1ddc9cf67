#include "platform/shell/WindowScreen.h"

#include "platform/shell/DeviceInput.h"
#include "platform/view/Application.h"

#include <SDL_events.h>

#include <utility>

namespace platform {

namespace {

// Points of content one notch of the wheel scrolls.
constexpr double kWheelStep = 40;

} // namespace

WindowScreen::WindowScreen(double scale)
    : placement_(ScreenPlacement::opened(Application::screenBounds().size, scale)), painter_(scale) {}

void WindowScreen::resize(int width, int height) {
    // A window of no area shows nothing and takes no click; the screen keeps its scale until the window
    // has one again.
    if (width <= 0 || height <= 0)
        return;
    placement_ = ScreenPlacement::fitting(Application::screenBounds().size, width, height);
    painter_.setScale(placement_.scale());
}

std::optional<PixelBuffer> WindowScreen::paintIfChanged() {
    return painter_.paintIfChanged();
}

void WindowScreen::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            resize(event.window.data1, event.window.data2);
        break;
    case SDL_MOUSEBUTTONDOWN:
        pointer_ = {event.button.x, event.button.y};
        if (event.button.button == SDL_BUTTON_LEFT) {
            pressStart_.reset();
            pressed_ = placement_.shows(event.button.x, event.button.y);
            if (!pressed_)
                break;
            const Point point = placement_.pointAt(event.button.x, event.button.y);
            if (!devicePress(point))
                pressStart_ = point;
        }
        break;
    case SDL_MOUSEMOTION:
        pointer_ = {event.motion.x, event.motion.y};
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0 && pressed_)
            deviceDrag(placement_.pointAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // A press that a slider took ends there; anything else is a swipe when it went some way and
        // something takes it, else a tap where the button came up, when that is on the screen.
        pointer_ = {event.button.x, event.button.y};
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(pressed_, false)) {
            const Point point = placement_.pointAt(event.button.x, event.button.y);
            const auto start = std::exchange(pressStart_, std::nullopt);
            if (!deviceRelease(point) && !(start && deviceSwipe(*start, point)) &&
                placement_.shows(event.button.x, event.button.y))
                deviceTap(point);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (pointer_ && placement_.shows(pointer_->first, pointer_->second)) {
            const double notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            deviceScroll(placement_.pointAt(pointer_->first, pointer_->second), -notches * kWheelStep);
        }
        break;
    default:
        break;
    }
}

} // namespace platform
