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
            pressed_ = placement_.shows(event.button.x, event.button.y);
            if (pressed_)
                devicePress(placement_.pointAt(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        pointer_ = {event.motion.x, event.motion.y};
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0 && pressed_)
            deviceDrag(placement_.pointAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // The finger is lifted where the button came up; over a bar that is off the screen, where no view
        // is, so the press taps nothing there.
        pointer_ = {event.button.x, event.button.y};
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(pressed_, false))
            deviceRelease(placement_.pointAt(event.button.x, event.button.y));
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
