#pragma once

#include "platform/runloop/Clock.h"
#include "platform/shell/WindowLifecycle.h"
#include "platform/shell/WindowScreen.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace platform {

class Timer;

// The device on a desktop: an SDL window that shows the application's screen and turns the mouse
// and the keyboard into taps and typing.
//
// - The screen is drawn whole at the size the window has, centred with black bars when the window's
//   aspect is not the screen's, and the pointer reaches what is drawn under it (WindowScreen) as a
//   finger: a left click is a tap there, a press moved with the button held scrolls the content under
//   it, drags a slider or swipes (a table row's swipe to delete) and taps nothing, and the wheel
//   scrolls. The window asks for the size of the screen at the scale it opens with and cannot be
//   resized by hand, but the window manager may give it another size.
// - Typed text (the desktop's keyboard layout, a Persian one included) goes into the focused text
//   input as the keys it presses on the keyboard on screen (deviceTypeText: a digit of any script
//   is the ASCII-capable number pad's ASCII digit); Backspace deletes, Return (and keypad Enter) is
//   the input's return key; Ctrl+V pastes the desktop's clipboard text (devicePasteText), which the
//   input's delegate judges whatever its keyboard; F2 prints the view trees of every window to stdout.
// - The arrow keys walk the simulated device 100 m north, south, east or west; Page Up turns it
//   15 degrees anticlockwise, Page Down clockwise (SimulatedLocation).
// - Sounds are heard through the desktop's audio output when it opens (useDesktopAudioForSounds);
//   without one they keep their timing and stay silent.
// - The window is the phone's screen for the application's life cycle (WindowLifecycle): minimised or
//   hidden, the application goes to the background, as with the home button; in view again, it comes
//   back to the foreground, where time away past the lock time brings the passcode screen.
// - Closing the window terminates the application, whose termination stops the run loop.
//
// The main run loop drives everything and sleeps between its work: events are read and a frame
// is drawn from a repeating timer, 60 times a second while something happens (input, or a frame
// that differed from the last) and 10 times a second once the screen has been still for a second.
// A frame is played only when the drawing changed. Work posted from other threads (network
// replies) wakes the loop at once, as in any run.
//
// Main thread only; the thread that runs the application must be the one that opens the window.
class DeviceWindow {
public:
    // Opens a window for a screen of the current device profile at a scale that fits the desktop
    // (2, 1.5, 1, 0.75 or 0.5 pixels a point). Null when SDL cannot open a window there, with the
    // reason in `whyNot`.
    static std::unique_ptr<DeviceWindow> open(const std::string& title, std::string& whyNot);
    ~DeviceWindow();
    DeviceWindow(const DeviceWindow&) = delete;
    DeviceWindow& operator=(const DeviceWindow&) = delete;

    // Runs the application in the window until it terminates (the window was closed, or the
    // application ended itself). Sets the application's termination hook.
    void run();

private:
    DeviceWindow(SDL_Window* window, SDL_Renderer* renderer, double scale);

    void tick();
    // Reads every pending event; returns whether any of them was the person's doing.
    bool pumpEvents();
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    // Draws a frame when the screen changed (or must be shown again); returns whether it changed.
    bool drawFrame();
    void present();
    void scheduleTicks(Duration interval);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    WindowScreen screen_;
    WindowLifecycle lifecycle_;
    std::shared_ptr<Timer> ticker_;
    TimePoint lastActivity_{};
    bool needsPresent_ = true;
};

} // namespace platform
