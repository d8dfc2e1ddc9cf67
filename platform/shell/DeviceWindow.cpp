/*
 * Opens an SDL window sized to fit the desktop and drives the application from one repeating
 * run-loop timer. Each tick drains SDL events into the lifecycle, screen, text and key handlers,
 * then paints a changed frame into a streaming texture and presents it. The tick rate switches
 * between about 60 and 10 a second by rescheduling the single timer held in ticker_, depending on
 * how recently input or a changed frame was seen. run installs the termination hook that stops the
 * main loop, so a close or quit ends run.
 */
#include "platform/shell/DeviceWindow.h"

#include "platform/foundation/Log.h"
#include "platform/media/CameraFeed.h"
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/Timer.h"
#include "platform/services/SimulatedLocation.h"
#include "platform/shell/DeviceInput.h"
#include "platform/shell/SdlLibrary.h"
#include "platform/shell/WindowSound.h"
#include "platform/view/Application.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace platform {

namespace {

// Integer division: 1'000'000'000 / 60 truncates to 16'666'666 ns, about 16.7 ms a tick.
constexpr Duration kLivelyTick = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr Duration kStillTick = std::chrono::milliseconds(100);
// How long the screen stays on the lively rate after the last input or change.
constexpr double kLivelySeconds = 1.0;

// SDL2's functions; a window is opened only once they were loaded.
const SdlFunctions& sdl() {
    // The reason is discarded; dereferencing the result relies on open having loaded SDL
    // successfully before anything here runs.
    std::string unused;
    return *loadSdl(unused);
}

// The largest scale at which the screen fits the desktop's usable area, with room for the
// window's frame.
double fittingScale(Size screen) {
    // When display 0's usable bounds cannot be read or come back non-positive, a 1280×800 area is
    // assumed.
    SDL_Rect usable{0, 0, 1280, 800};
    if (sdl().SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        usable = SDL_Rect{0, 0, 1280, 800};
    // Scales are tried largest first, and the first that fits within 95% of the usable width and
    // 90% of its height wins. Example: a 390×844 screen on a 1920×1040 area fails at 2 (1688 >
    // 936) and at 1.5 (1266 > 936), and fits at 1.
    constexpr std::array<double, 5> scales{2, 1.5, 1, 0.75, 0.5};
    for (const double scale : scales)
        if (screen.width * scale <= usable.w * 0.95 && screen.height * scale <= usable.h * 0.9)
            return scale;
    // When even 0.5 does not fit, 0.5 is used anyway, so the window may be larger than the
    // desktop.
    return scales.back();
}

// Checked after events and before handling each one, because an event such as a close can
// terminate the application in the middle of a pump.
bool applicationEnded() {
    return Application::shared().state() == Application::State::Terminated;
}

} // namespace

std::unique_ptr<DeviceWindow> DeviceWindow::open(const std::string& title, std::string& whyNot) {
    if (!loadSdl(whyNot))
        return nullptr;
    if (sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = sdl().SDL_GetError();
        return nullptr;
    }
    // When the display named cannot be reached SDL falls back to drivers that show nothing.
    const std::string_view driver =
        sdl().SDL_GetCurrentVideoDriver() ? sdl().SDL_GetCurrentVideoDriver() : "";
    // A null driver name becomes empty and is rejected like the drivers that show nothing; this
    // and each later failure quits the video subsystem started above.
    if (driver.empty() || driver == "offscreen" || driver == "dummy") {
        whyNot = "no display could be reached";
        sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const Size screen = Application::screenBounds().size;
    const double scale = fittingScale(screen);
    const auto opened = ScreenPlacement::opened(screen, scale);
    SDL_Window* window =
        sdl().SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               opened.windowWidth(), opened.windowHeight(), SDL_WINDOW_SHOWN);
    if (!window) {
        whyNot = sdl().SDL_GetError();
        sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The default renderer is tried first, and a software renderer is the fallback, so a desktop
    // without accelerated rendering can still show the screen.
    SDL_Renderer* renderer = sdl().SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        renderer = sdl().SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        whyNot = sdl().SDL_GetError();
        sdl().SDL_DestroyWindow(window);
        sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Sounds switch to the desktop's audio only after the window and renderer both exist, so a
    // failed open never reaches this.
    useDesktopAudioForSounds();
    return std::unique_ptr<DeviceWindow>(new DeviceWindow(window, renderer, scale));
}

DeviceWindow::DeviceWindow(SDL_Window* window, SDL_Renderer* renderer, double scale)
    : window_(window), renderer_(renderer), screen_(scale) {
    // Text input stays on for the window's life so typed characters arrive as SDL_TEXTINPUT
    // events; the destructor stops it.
    sdl().SDL_StartTextInput();
}

DeviceWindow::~DeviceWindow() {
    // The ticker is invalidated first so no tick runs against a window being torn down; then the
    // texture, renderer and window go in that order before SDL quits.
    if (ticker_)
        ticker_->invalidate();
    sdl().SDL_StopTextInput();
    if (texture_)
        sdl().SDL_DestroyTexture(texture_);
    sdl().SDL_DestroyRenderer(renderer_);
    sdl().SDL_DestroyWindow(window_);
    sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdl().SDL_Quit();
}

void DeviceWindow::run() {
    auto& loop = RunLoop::main();
    Application::shared().setTerminationHook([] { RunLoop::main().stop(); });
    // An application that has already terminated returns at once, without scheduling ticks or
    // entering the loop.
    if (applicationEnded())
        return;
    // Counting activity from now keeps the first second at the lively rate.
    lastActivity_ = loop.now();
    scheduleTicks(kLivelyTick);
    // One frame is drawn before the loop starts, so the window shows the screen without waiting
    // for the first tick.
    drawFrame();
    loop.run();
    // The timer's callback captures this, so it is invalidated and dropped before run returns.
    if (ticker_)
        ticker_->invalidate();
    ticker_.reset();
}

void DeviceWindow::scheduleTicks(Duration interval) {
    if (ticker_)
        ticker_->invalidate();
    ticker_ = Timer::scheduled(interval, Timer::Repeats::Yes, [this] { tick(); });
}

void DeviceWindow::tick() {
    const bool input = pumpEvents();
    if (applicationEnded())
        return;
    const bool changed = drawFrame();
    const TimePoint now = RunLoop::main().now();
    if (input || changed)
        lastActivity_ = now;
    // Example: with the last activity 0.4 s ago the tick stays at 1/60 s; 1.2 s after it, it
    // becomes 100 ms. The timer is rebuilt only when the wanted interval differs.
    const Duration wanted = now - lastActivity_ < seconds(kLivelySeconds) ? kLivelyTick : kStillTick;
    if (ticker_ && ticker_->interval() != wanted)
        scheduleTicks(wanted);
}

bool DeviceWindow::pumpEvents() {
    bool any = false;
    SDL_Event event;
    while (sdl().SDL_PollEvent(&event)) {
        // Every polled event counts as activity, whatever its type; after termination, events are
        // still drained but not handled.
        any = true;
        if (!applicationEnded())
            handle(event);
    }
    return any;
}

void DeviceWindow::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Application::shared().terminate();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            Application::shared().terminate();
            break;
        }
        lifecycle_.windowEvent(event.window.event);
        screen_.handle(event);
        // These events mean the window's contents may need drawing again, so the next drawFrame
        // presents the last texture even when nothing changed.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            needsPresent_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        screen_.handle(event);
        break;
    case SDL_TEXTINPUT:
        deviceTypeText(event.text.text);
        break;
    case SDL_KEYDOWN:
        handleKey(event);
        break;
    case SDL_DROPFILE:
        // An image dropped on the window is what the camera sees from now on.
        if (event.drop.file) {
            CameraFeed::shared().showImageFile(event.drop.file);
            // SDL hands over the dropped path as memory the receiver frees with SDL_free.
            sdl().SDL_free(event.drop.file);
        }
        break;
    default:
        break;
    }
}

void DeviceWindow::handleKey(const SDL_Event& event) {
    switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE:
        deviceBackspace();
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        deviceReturn();
        break;
    case SDLK_UP:
        // Arrow keys map to bearings in degrees: 0 up, 90 right, 180 down, 270 left.
        deviceWalk(0);
        break;
    case SDLK_RIGHT:
        deviceWalk(90);
        break;
    case SDLK_DOWN:
        deviceWalk(180);
        break;
    case SDLK_LEFT:
        deviceWalk(270);
        break;
    case SDLK_PAGEUP:
        deviceTurn(-kSimulatedTurnDegrees);
        break;
    case SDLK_PAGEDOWN:
        deviceTurn(kSimulatedTurnDegrees);
        break;
    case SDLK_F2:
        // Flushed at once, so the dump appears even when stdout is piped.
        std::fputs(deviceScreenDump().c_str(), stdout);
        std::fflush(stdout);
        break;
    case SDLK_v:
        // Only Ctrl+V pastes; the clipboard text is SDL-allocated and freed after devicePasteText
        // has used it.
        if ((event.key.keysym.mod & KMOD_CTRL) != 0 && sdl().SDL_HasClipboardText()) {
            if (char* text = sdl().SDL_GetClipboardText()) {
                devicePasteText(text);
                sdl().SDL_free(text);
            }
        }
        break;
    default:
        break;
    }
}

bool DeviceWindow::drawFrame() {
    auto frame = screen_.paintIfChanged();
    // An empty frame uploads nothing but still counts as a change in the return value.
    if (frame && !frame->isEmpty()) {
        if (!texture_ || textureWidth_ != frame->width || textureHeight_ != frame->height) {
            if (texture_)
                sdl().SDL_DestroyTexture(texture_);
            // The frame's words are premultiplied ARGB with alpha in the top byte, as this format
            // reads them; nothing is blended, so empty areas show black.
            texture_ = sdl().SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, frame->width, frame->height);
            textureWidth_ = frame->width;
            textureHeight_ = frame->height;
            // On failure texture_ stays null, so the next changed frame tries again; returning
            // true still counts this frame as activity.
            if (!texture_) {
                log(std::string("shell: no texture for the screen: ") + sdl().SDL_GetError());
                return true;
            }
            sdl().SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        }
        // The pitch is width × 4 bytes: one 32-bit word per pixel, with no row padding.
        sdl().SDL_UpdateTexture(texture_, nullptr, frame->pixels.data(), frame->width * 4);
        needsPresent_ = true;
    }
    if (needsPresent_)
        present();
    return frame.has_value();
}

void DeviceWindow::present() {
    // Clearing to opaque black on each present paints the bars around the picture.
    sdl().SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    sdl().SDL_RenderClear(renderer_);
    if (texture_) {
        // The frame is drawn at the placement's scale: it goes there pixel for pixel, the rest of
        // the window (the bars) black.
        const auto picture = screen_.placement().picture();
        const SDL_Rect where{picture.x, picture.y, picture.width, picture.height};
        sdl().SDL_RenderCopy(renderer_, texture_, nullptr, &where);
    }
    sdl().SDL_RenderPresent(renderer_);
    needsPresent_ = false;
}

} // namespace platform
