// The device window at the size the window manager gives it: the screen is drawn whole, centred with
// bars, and a click lands on what is drawn under it. The window's events are made up here (SDL's
// structures, no display); the places clicked are found in the frame the window would show.
#include "platform/shell/WindowScreen.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Keyboard.h"
#include "platform/view/ScrollView.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace window_screen_test {
namespace {

// A window pixel.
struct Pixel {
    int x;
    int y;
};

SDL_Event resized(int width, int height) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.data1 = width;
    event.window.data2 = height;
    return event;
}

SDL_Event button(std::uint32_t type, Pixel at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = at.x;
    event.button.y = at.y;
    return event;
}

SDL_Event moved(Pixel at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = at.x;
    event.motion.y = at.y;
    return event;
}

SDL_Event wheel(int notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return event;
}

void click(platform::WindowScreen& screen, Pixel at) {
    screen.handle(button(SDL_MOUSEBUTTONDOWN, at));
    screen.handle(button(SDL_MOUSEBUTTONUP, at));
}

// The middle of the pixels of `colour` (opaque, as the frame holds it) in the window, the frame standing
// where the window puts it; nothing when the frame has none.
std::optional<Pixel> drawnCentreOf(const platform::PixelBuffer& frame,
                                   const platform::ScreenPlacement& placement, std::uint32_t colour) {
    int left = frame.width, top = frame.height, right = -1, bottom = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.at(x, y) != colour)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return std::nullopt;
    return Pixel{placement.picture().x + (left + right) / 2, placement.picture().y + (top + bottom) / 2};
}

// A control of one colour that counts the taps it receives.
struct Target {
    std::string name;
    platform::Rect frame;
    double red, green, blue;
    std::shared_ptr<platform::Button> control;
    int taps = 0;

    std::uint32_t argb() const {
        const auto channel = [](double value) { return static_cast<std::uint32_t>(value * 255); };
        return 0xFF000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
    }
};

class WindowScreenTest : public ::testing::Test {
protected:
    WindowScreenTest() {
        platform::Keyboard::resetShared();
        window = platform::Window::create(platform::Application::screenBounds());
        window->makeKeyAndVisible();
    }
    ~WindowScreenTest() override {
        window.reset();
        platform::Application::resetShared();
        platform::Keyboard::resetShared();
        platform::NotificationCenter::resetDefaultCenter();
    }

    void add(Target& target) {
        target.control = platform::View::make<platform::Button>(target.frame);
        target.control->setBackgroundColor(platform::Color::rgba(target.red, target.green, target.blue));
        target.control->addTarget([&target](platform::Control&) { ++target.taps; },
                                  platform::ControlEventTouchUpInside);
        window->addSubview(target.control);
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<platform::Window> window;
};

TEST_F(WindowScreenTest, AClickReachesTheControlDrawnUnderItAtAnySizeAndNothingInTheBars) {
    // The whole screen catches a click that lands where no control is drawn.
    Target backdrop{"backdrop", platform::Application::screenBounds(), 1, 1, 1, nullptr};
    std::vector<Target> targets = {
        {"top left", platform::Rect(8, 24, 60, 40), 1, 0, 0, nullptr},
        {"middle", platform::Rect(130, 264, 60, 40), 0, 1, 0, nullptr},
        {"bottom right", platform::Rect(252, 520, 60, 40), 0, 0, 1, nullptr},
    };
    add(backdrop);
    for (auto& target : targets)
        add(target);

    struct WindowSize {
        const char* name;
        int width, height;
    };
    const std::vector<WindowSize> sizes = {
        {"as opened", 640, 1136},
        {"smaller, the screen's aspect", 480, 852},
        {"another aspect: bars left and right", 600, 900},
        {"bars above and below", 400, 900},
        {"larger than opened", 960, 1300},
    };
    platform::WindowScreen screen(2);
    std::optional<platform::PixelBuffer> frame;
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        screen.handle(resized(size.width, size.height));
        const auto& placement = screen.placement();
        if (auto painted = screen.paintIfChanged())
            frame = std::move(painted);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->width, placement.picture().width);
        EXPECT_EQ(frame->height, placement.picture().height);
        EXPECT_TRUE(frame->width == size.width || frame->height == size.height)
            << "the screen fills one side";

        for (auto& target : targets) {
            SCOPED_TRACE(target.name);
            const auto centre = drawnCentreOf(*frame, placement, target.argb());
            ASSERT_TRUE(centre) << "drawn";
            const int before = target.taps;
            click(screen, *centre);
            EXPECT_EQ(target.taps, before + 1);
        }

        std::vector<Pixel> inBars;
        if (placement.picture().x > 0)
            inBars.push_back({placement.picture().x / 2, size.height / 2});
        if (placement.picture().y > 0)
            inBars.push_back({size.width / 2, size.height - placement.picture().y / 2});
        for (const auto pixel : inBars) {
            click(screen, pixel);
            // Pressed in a bar and let go over a control: no tap either.
            screen.handle(button(SDL_MOUSEBUTTONDOWN, pixel));
            screen.handle(button(SDL_MOUSEBUTTONUP, *drawnCentreOf(*frame, placement, targets[1].argb())));
        }
        EXPECT_EQ(backdrop.taps, 0) << "nothing is clicked but a control";
    }
    for (const auto& target : targets)
        EXPECT_EQ(target.taps, static_cast<int>(sizes.size())) << target.name;
}

TEST_F(WindowScreenTest, TheWheelScrollsTheScrollViewDrawnUnderThePointer) {
    auto scroll = platform::View::make<platform::ScrollView>(platform::Rect(0, 300, 320, 200));
    scroll->setContentSize(platform::Size{320, 1000});
    scroll->setBackgroundColor(platform::Color::rgba(0, 0, 1));
    window->addSubview(scroll);
    platform::WindowScreen screen(2);
    screen.handle(resized(600, 900));
    const auto frame = screen.paintIfChanged();
    ASSERT_TRUE(frame);
    const auto centre = drawnCentreOf(*frame, screen.placement(), 0xFF0000FFu);
    ASSERT_TRUE(centre);

    screen.handle(moved(*centre));
    screen.handle(wheel(-1));
    EXPECT_EQ(scroll->contentOffset().y, 40);

    // Level with the scroll view, in the bar beside it: nothing scrolls.
    screen.handle(moved({screen.placement().picture().x / 2, centre->y}));
    screen.handle(wheel(-1));
    EXPECT_EQ(scroll->contentOffset().y, 40);
}

} // namespace
} // namespace window_screen_test
