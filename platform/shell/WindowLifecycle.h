#pragma once

#include <cstdint>

namespace platform {

// The device window as a phone's screen for the application's life cycle: the desktop taking the
// window out of view is the customer leaving the application, as the home button does, and the window
// in view again is her coming back. Coming back goes through Application::enterForeground, where the
// application's delegate decides from the time away whether the passcode lock comes.
//
// - Minimised or hidden (SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN): an active application
//   enters the background.
// - Restored, shown or exposed (SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN,
//   SDL_WINDOWEVENT_EXPOSED) after that: it enters the foreground.
// - Only an application the window sent away comes back through it: an expose or a restore while the
//   window is in view changes nothing, nor does one while the application went to the background on
//   its own (its way out of the run, which ends it).
// - The desktop tells one change in several events (a window taken off the screen is both hidden and
//   minimised; put back, it is shown, restored and exposed): after the first, the others change
//   nothing.
// - Any other event (focus, size, the pointer) says nothing of the window being in view and is
//   ignored: a window behind another one is still the application in front of her.
//
// Knows no window: it reads SDL's window event kinds only, so that it runs without a display. Main
// thread only.
class WindowLifecycle {
public:
    // One window event, by its kind (SDL_WindowEvent::event, an SDL_WindowEventID).
    void windowEvent(std::uint8_t kind);
    // Whether the window is out of view with the application in the background since.
    bool isAway() const { return away_; }

private:
    bool away_ = false;
};

} // namespace platform
