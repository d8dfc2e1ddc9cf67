// The device window at the size the window manager gives it: the screen is drawn whole, centred with
// bars, and a click lands on what is drawn under it; the pointer is a finger, whose drags scroll, swipe
// or move a slider and never tap. The window's events are made up here (SDL's structures, no display);
// the places clicked are found in the frame the window would show.
#include "platform/shell/WindowScreen.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Keyboard.h"
#include "platform/view/ScrollView.h"
#include "platform/view/Slider.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TableViewDataSource.h"
#include "platform/view/TableViewDelegate.h"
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

// A size-changed window event as SDL delivers it; data1 and data2 carry the new width and height
// in window pixels, and the screen places its picture from them.
SDL_Event resized(int width, int height) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.data1 = width;
    event.window.data2 = height;
    return event;
}

// A left-button press or release at a window pixel; the type is SDL_MOUSEBUTTONDOWN or
// SDL_MOUSEBUTTONUP.
SDL_Event button(std::uint32_t type, Pixel at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = at.x;
    event.button.y = at.y;
    return event;
}

// Motion with no button state set; the drag loop in the finger test sets motion.state to
// SDL_BUTTON_LMASK itself.
SDL_Event moved(Pixel at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = at.x;
    event.motion.y = at.y;
    return event;
}

// In the wheel test one notch of -1 moves the content offset down by 40 points.
SDL_Event wheel(int notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return event;
}

// A click is a press and a release at the same pixel, with no motion between them.
void click(platform::WindowScreen& screen, Pixel at) {
    screen.handle(button(SDL_MOUSEBUTTONDOWN, at));
    screen.handle(button(SDL_MOUSEBUTTONUP, at));
}

// The middle of the pixels of `colour` (opaque, as the frame holds it) in the window, the frame standing
// where the window puts it; nothing when the frame has none.
std::optional<Pixel> drawnCentreOf(const platform::PixelBuffer& frame,
                                   const platform::ScreenPlacement& placement, std::uint32_t colour) {
    // The bounding box starts inverted (left and top past the far edge, right and bottom at -1),
    // so if right is still -1 no pixel matched.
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
    // The box's middle is moved from frame coordinates into window coordinates by the picture's
    // origin. For example, a picture at x 46 and a box from x 10 to 30 give window x 66. Integer
    // division picks the left or upper of two middle pixels.
    return Pixel{placement.picture().x + (left + right) / 2, placement.picture().y + (top + bottom) / 2};
}

// A control of one colour that counts the taps it receives.
struct Target {
    std::string name;
    platform::Rect frame;
    double red, green, blue;
    std::shared_ptr<platform::Button> control;
    int taps = 0;

    // Each channel is value*255, truncated, so only 0 and 1 (all that these targets use) come out
    // exact. For example, (0, 1, 0) gives 0xFF00FF00, with the alpha byte fixed to opaque.
    std::uint32_t argb() const {
        const auto channel = [](double value) { return static_cast<std::uint32_t>(value * 255); };
        return 0xFF000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
    }
};

class WindowScreenTest : public ::testing::Test {
protected:
    // The keyboard is reset first so no state from another test reaches this one. The window
    // covers the screen's bounds and is made key, so the screen paints it and routes the pointer
    // to it.
    WindowScreenTest() {
        platform::Keyboard::resetShared();
        window = platform::Window::create(platform::Application::screenBounds());
        window->makeKeyAndVisible();
    }
    // The window is released before the shared application, keyboard and notification center are
    // reset, so the next test starts from fresh shared state.
    ~WindowScreenTest() override {
        window.reset();
        platform::Application::resetShared();
        platform::Keyboard::resetShared();
        platform::NotificationCenter::resetDefaultCenter();
    }

    // The handler captures the Target by reference, so a Target must not move after it is added.
    // The vector in the first test is filled before any add and never resized. Only
    // touch-up-inside counts as a tap.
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

// The white backdrop is added first, so it lies under the targets. It must end with no taps, even
// though clicks land in the bars and one press begins outside every control.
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
    // The sizes cover the opened size, the same aspect smaller, a wider aspect (bars at the
    // sides), a narrower one (bars above and below), and a size larger than opened.
    const std::vector<WindowSize> sizes = {
        {"as opened", 640, 1136},
        {"smaller, the screen's aspect", 480, 852},
        {"another aspect: bars left and right", 600, 900},
        {"bars above and below", 400, 900},
        {"larger than opened", 960, 1300},
    };
    // Scale 2: the frame is compared against window pixels only through placement(), never as
    // points.
    platform::WindowScreen screen(2);
    std::optional<platform::PixelBuffer> frame;
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        screen.handle(resized(size.width, size.height));
        const auto& placement = screen.placement();
        // paintIfChanged gives a frame only when something changed. The last frame is kept, so a
        // size that paints nothing new still has one to search.
        if (auto painted = screen.paintIfChanged())
            frame = std::move(painted);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->width, placement.picture().width);
        EXPECT_EQ(frame->height, placement.picture().height);
        // The aspect is kept: the picture fills one side of the window exactly, and the other side
        // leaves bars.
        EXPECT_TRUE(frame->width == size.width || frame->height == size.height)
            << "the screen fills one side";

        for (auto& target : targets) {
            SCOPED_TRACE(target.name);
            const auto centre = drawnCentreOf(*frame, placement, target.argb());
            ASSERT_TRUE(centre) << "drawn";
            // Taps are counted from before this click, because earlier sizes have already tapped
            // each target.
            const int before = target.taps;
            click(screen, *centre);
            EXPECT_EQ(target.taps, before + 1);
        }

        std::vector<Pixel> inBars;
        // One pixel halfway into the left bar, and one halfway into the bottom bar. The picture is
        // centred, so the bottom bar is as tall as picture().y.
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
    // Each target got exactly one tap per window size, from the click at its drawn centre.
    for (const auto& target : targets)
        EXPECT_EQ(target.taps, static_cast<int>(sizes.size())) << target.name;
}

TEST_F(WindowScreenTest, TheWheelScrollsTheScrollViewDrawnUnderThePointer) {
    // The scroll view is blue, which argb packs as 0xFF0000FF, the colour searched for below. Its
    // content of 1000 points is longer than its 200-point height, so it can scroll.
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

    // The wheel acts on the view under the last motion position, so the pointer is moved onto the
    // scroll view first.
    screen.handle(moved(*centre));
    screen.handle(wheel(-1));
    EXPECT_EQ(scroll->contentOffset().y, 40);

    // Level with the scroll view, in the bar beside it: nothing scrolls.
    screen.handle(moved({screen.placement().picture().x / 2, centre->y}));
    screen.handle(wheel(-1));
    EXPECT_EQ(scroll->contentOffset().y, 40);
}

// A list of deletable rows that counts the rows selected.
class CountingList : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    // 30 rows of 44 points make 1320 points of content.
    static constexpr int kRows = 30;
    int tableViewNumberOfRowsInSection(platform::TableView&, int) override { return kRows; }
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(platform::TableView&,
                                                                            platform::IndexPath) override {
        return platform::View::make<platform::TableViewCell>();
    }
    // Every row is editable, which a swipe needs before it can show a delete button.
    std::optional<bool> tableViewCanEditRowAtIndexPath(platform::TableView&, platform::IndexPath) override {
        return true;
    }
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath indexPath) override {
        selected.push_back(indexPath.row);
    }
    std::vector<int> selected;
};

// The pointer as a finger, at scale 1 (a window pixel is a screen point): a list of 30 rows of 44 points
// in the top 400 points, under it Send and another button side by side, and a slider below them.
class PointerAsFingerTest : public WindowScreenTest {
protected:
    // 30 * 44 - 400 = 920: the content height less the list's visible height.
    static constexpr double kListEnd = CountingList::kRows * 44 - 400; // the last offset the list takes

    // The list is both the data source and the delegate. reloadData and layoutIfNeeded run before
    // the first press, so the rows stand where the cases' pixels expect them.
    PointerAsFingerTest() {
        table->setDataSource(list);
        table->setDelegate(list);
        window->addSubview(table);
        add(send);
        add(other);
        // The slider is not continuous; its value is checked only after the release.
        slider->setContinuous(false);
        window->addSubview(slider);
        table->reloadData();
        window->layoutIfNeeded();
    }

    std::shared_ptr<CountingList> list = std::make_shared<CountingList>();
    std::shared_ptr<platform::TableView> table =
        platform::View::make<platform::TableView>(platform::Rect(0, 0, 320, 400));
    Target send{"Send", platform::Rect(0, 420, 160, 60), 0, 0, 1, nullptr};
    Target other{"other", platform::Rect(160, 420, 160, 60), 1, 0, 0, nullptr};
    // Value 0 at x 34, 1 at x 234.
    std::shared_ptr<platform::Slider> slider =
        platform::View::make<platform::Slider>(platform::Rect(20, 500, 228, 30));
};

TEST_F(PointerAsFingerTest, OnlyAClickTapsAndOnlyWhatItBeganOnADragScrollsSwipesOrMovesASlider) {
    struct Case {
        const char* name;
        double offsetBefore;
        std::vector<Pixel> path; // pressed at the first, moved through the others, let go at the last
        int sendTaps;
        std::vector<int> selected;
        double offsetAfter;
        std::optional<int> deleteShownOn;
        double sliderValue;
    };
    // With rows of 44 points, y 110 at offset 0 falls in row 2 (88 to 132), and y 66 falls in row
    // 1. A drag from y 242 to y 42 moves the list 200 points. A drag from offset 300 by 350 points
    // stops at 0. A drag from kListEnd - 100 by 300 points stops at kListEnd. On the slider, (134
    // - 34) / 200 gives 0.5, and that holds when the pointer is let go far above the slider.
    const std::vector<Case> cases = {
        {"a click on Send taps it once", 0, {{80, 450}}, 1, {}, 0, {}, 0},
        {"a click that trembles a few points is still a click",
         0,
         {{80, 450}, {84, 453}, {86, 447}},
         1,
         {},
         0,
         {},
         0},
        {"a click on a row selects it", 0, {{160, 110}}, 0, {2}, 0, {}, 0},
        {"a drag up from a row scrolls the list with the pointer and selects nothing",
         0,
         {{160, 242}, {160, 142}, {160, 42}},
         0,
         {},
         200,
         {},
         0},
        {"a drag down from a row ending on Send scrolls the list to its top and sends nothing",
         300,
         {{80, 100}, {80, 300}, {80, 450}},
         0,
         {},
         0,
         {},
         0},
        {"a press on a row let go on Send with no move between is a drag too",
         300,
         {{80, 100}, {80, 450}},
         0,
         {},
         0,
         {},
         0},
        {"a drag up past the list's end stops there",
         kListEnd - 100,
         {{160, 390}, {160, 90}},
         0,
         {},
         kListEnd,
         {},
         0},
        {"a press on Send slid onto the other button fires neither",
         0,
         {{80, 450}, {240, 450}},
         0,
         {},
         0,
         {},
         0},
        {"a press on Send slid away and back fires nothing",
         0,
         {{80, 450}, {80, 410}, {80, 450}},
         0,
         {},
         0,
         {},
         0},
        {"a swipe to the left across a row shows its delete button",
         0,
         {{300, 66}, {200, 68}, {40, 66}},
         0,
         {},
         0,
         1,
         0},
        {"the slider's thumb follows the pointer wherever it is let go",
         0,
         {{34, 515}, {134, 515}, {134, 300}},
         0,
         {},
         0,
         {},
         0.5},
    };
    // At scale 1, with no resize sent, the case's pixels are taken as screen points.
    platform::WindowScreen screen(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same state: no delete button shown, the list at its starting
        // offset and laid out there, the slider at 0, and no selections or taps.
        table->hideDeleteConfirmation();
        table->setContentOffset({0, c.offsetBefore});
        window->layoutIfNeeded();
        slider->setValue(0);
        list->selected.clear();
        send.taps = 0;
        other.taps = 0;

        screen.handle(button(SDL_MOUSEBUTTONDOWN, c.path.front()));
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            auto move = moved(c.path[i]);
            // The held left button marks each move as part of a drag, as SDL reports one.
            move.motion.state = SDL_BUTTON_LMASK;
            screen.handle(move);
        }
        screen.handle(button(SDL_MOUSEBUTTONUP, c.path.back()));
        // Lets any work the release posted run before the checks.
        env.runLoop().runUntilIdle();

        EXPECT_EQ(send.taps, c.sendTaps);
        EXPECT_EQ(other.taps, 0);
        EXPECT_EQ(list->selected, c.selected);
        EXPECT_EQ(table->contentOffset().y, c.offsetAfter);
        // The expected delete button is on the case's row in section 0, or nowhere.
        EXPECT_EQ(table->indexPathShowingDeleteConfirmation(),
                  c.deleteShownOn
                      ? std::optional<platform::IndexPath>(platform::IndexPath{0, *c.deleteShownOn})
                      : std::nullopt);
        // Near, not equal: the slider's value comes from a pointer position.
        EXPECT_NEAR(slider->value(), c.sliderValue, 0.01);
    }
}

} // namespace
} // namespace window_screen_test
