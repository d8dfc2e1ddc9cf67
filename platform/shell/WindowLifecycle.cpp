/*
 * Turns SDL window events into the application's background and foreground transitions, with away_
 * recording that the window, not the application itself, sent it to the background.
 */
#include "platform/shell/WindowLifecycle.h"

#include "platform/view/Application.h"

#include <SDL_video.h>

namespace platform {

void WindowLifecycle::windowEvent(std::uint8_t kind) {
    auto& application = Application::shared();
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // The state check leaves an application that is already not active untouched, so away_
        // stays false and no later show brings it back.
        if (!away_ && application.state() == Application::State::Active) {
            away_ = true;
            application.enterBackground();
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
        if (away_) {
            away_ = false;
            application.enterForeground();
        }
        break;
    default:
        break;
    }
}

} // namespace platform
