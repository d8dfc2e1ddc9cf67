/*
 * Tests how a Button picks its title, title colour, image and background image for each control
 * state, with any state lacking its own entry falling back to Normal. It also checks which control
 * events a tap sends, including for a disabled button, one disabled during its own touch-down, and
 * a subclass that overrides the tracking hooks. Further tests cover how image and title are laid
 * out with insets and where the title label and image view sit among the subviews. The fixture
 * opens a key window and resets the shared application afterwards; placed() puts a button in that
 * window so sendTap can reach it, and record() appends event names to the shared log that tests
 * compare in order.
 */
#include "platform/view/Button.h"
#include "platform/media/Image.h"
#include "platform/view/Application.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace button_test {
namespace {

using namespace platform;

// The same name fills both leading constructor arguments, and tests tell images apart only through
// nameOf.
std::shared_ptr<Image> image(const std::string& name, Size size = {20, 20}) {
    return std::make_shared<Image>(name, name, size);
}

// A null image reads as "none", so a missing image shows up in a comparison instead of being
// dereferenced.
std::string nameOf(const std::shared_ptr<Image>& image) {
    return image ? image->name() : "none";
}

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        window = Window::create(Application::screenBounds());
        window->makeKeyAndVisible();
    }
    // Resetting the shared application keeps this test's key window from carrying over into the
    // next test.
    ~ButtonTest() override { Application::resetShared(); }

    // The default frame spans x 10 to 110 and y 10 to 50, so the taps at (50, 30) land inside it.
    std::shared_ptr<Button> placed(std::shared_ptr<Button> button, Rect frame = Rect(10, 10, 100, 40)) {
        button->setFrame(frame);
        window->addSubview(button);
        return button;
    }

    // Records every control event of `button` by name.
    void record(Button& button) {
        const std::pair<ControlEvents, const char*> events[] = {{ControlEventTouchDown, "down"},
                                                                {ControlEventTouchUpInside, "up-inside"},
                                                                {ControlEventTouchUpOutside, "up-outside"}};
        // Each lambda keeps its own std::string copy of the event's name.
        for (const auto& [event, name] : events)
            button.addTarget([this, name = std::string(name)](Control&) { log.push_back(name); }, event);
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<Window> window;
    std::vector<std::string> log;
};

TEST_F(ButtonTest, ShowsTheHighlightedContentOnlyWhilePressed) {
    auto button = placed(Button::buttonWithType(ButtonType::Custom));
    button->setTitleForState("Pay", ControlStateNormal);
    button->setImageForState(image("icon"), ControlStateNormal);
    button->setImageForState(image("icon-pressed"), ControlStateHighlighted);
    button->setBackgroundImageForState(image("back"), ControlStateNormal);
    button->setBackgroundImageForState(image("back-pressed"), ControlStateHighlighted);
    record(*button);
    // This target is added after record's, so on touch-down it runs after "down" is logged and
    // captures what the button shows mid-press.
    button->addTarget(
        [&](Control&) {
            log.push_back("pressed: " + button->currentTitle() + " " + nameOf(button->currentImage()) + " " +
                          nameOf(button->currentBackgroundImage()) + " " +
                          nameOf(button->imageView()->image()));
        },
        ControlEventTouchDown);

    // sendTap returns the view the tap was delivered to.
    EXPECT_EQ(window->sendTap({50, 30}), button);

    // No highlighted title is set, so the pressed state still shows "Pay" while both images switch
    // to their highlighted versions.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "pressed: Pay icon-pressed back-pressed icon-pressed",
                                             "up-inside"}));
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(nameOf(button->currentImage()), "icon");
    EXPECT_EQ(nameOf(button->currentBackgroundImage()), "back");
    EXPECT_EQ(button->titleLabel()->text(), "Pay");
}

TEST_F(ButtonTest, EachStateFallsBackToNormal) {
    auto button = Button::buttonWithType(ButtonType::System);
    button->setTitleForState("normal", ControlStateNormal);
    button->setTitleForState("selected", ControlStateSelected);
    button->setTitleColorForState(Color::rgba(1, 0, 0), ControlStateDisabled);

    struct Case {
        bool selected, enabled, highlighted;
        const char* title;
        bool red;
    };
    const Case cases[] = {
        {false, true, false, "normal", false},
        {true, true, false, "selected", false},
        {false, false, false, "normal", true},
        // A combined state is looked up as a whole, then as Normal.
        {true, true, true, "normal", false},
    };
    // The flags are set one after another on the same button, so each case overwrites all three
    // left by the previous one.
    for (const auto& c : cases) {
        button->setSelected(c.selected);
        button->setEnabled(c.enabled);
        button->setHighlighted(c.highlighted);
        EXPECT_EQ(button->currentTitle(), c.title);
        EXPECT_EQ(button->titleLabel()->text(), c.title);
        // Only the disabled case has a red title colour set, so only the third case expects red.
        EXPECT_EQ(button->currentTitleColor()->red() == 1.0, c.red) << c.title;
    }
    // Clearing the Selected title with nullopt makes the selected state fall back to the Normal
    // title again.
    button->setTitleForState(std::nullopt, ControlStateSelected);
    button->setSelected(true);
    button->setEnabled(true);
    button->setHighlighted(false);
    EXPECT_EQ(button->currentTitle(), "normal");
}

TEST_F(ButtonTest, DisabledButtonSendsNothing) {
    auto button = placed(Button::buttonWithType(ButtonType::System));
    button->setImageForState(image("pressed"), ControlStateHighlighted);
    record(*button);
    // Disabling before the tap means the button neither highlights nor sends touch-down, even
    // though a highlighted image is set.
    button->setEnabled(false);

    window->sendTap({50, 30});

    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, ButtonDisabledByItsTouchDownEndsThePressSilently) {
    auto button = placed(Button::buttonWithType(ButtonType::Custom));
    record(*button);
    // This target runs after record's "down" and disables the button, so no touch-up event follows
    // and the highlight is cleared.
    button->addTarget([](Control& sender) { sender.setEnabled(false); }, ControlEventTouchDown);

    window->sendTap({50, 30});

    EXPECT_EQ(log, std::vector<std::string>{"down"});
    EXPECT_FALSE(button->isHighlighted());
}

// A subclass that takes over the tracking hooks still sends its control events.
class TrackingButton : public Button {
public:
    explicit TrackingButton(Rect frame, bool keepTracking) : Button(frame), keepTracking_(keepTracking) {}
    bool beginTrackingWithTouch(const Touch&) override {
        hooks.push_back("begin");
        return keepTracking_;
    }
    void endTrackingWithTouch(const Touch&) override { hooks.push_back("end"); }
    std::vector<std::string> hooks;

private:
    bool keepTracking_;
};

TEST_F(ButtonTest, SubclassOverridingTheTrackingHooksStillGetsTouchUpInside) {
    // With keepTracking false, beginTrackingWithTouch returns false and the end hook is never
    // called, yet both events are still sent.
    for (const bool keepTracking : {true, false}) {
        log.clear();
        auto button = View::make<TrackingButton>(Rect(0, 0, 100, 40), keepTracking);
        // placed overrides the construction frame; y 100 to 140 contains the tap at (50, 120).
        placed(button, Rect(10, 100, 100, 40));
        record(*button);

        window->sendTap({50, 120});

        EXPECT_EQ(log, (std::vector<std::string>{"down", "up-inside"})) << keepTracking;
        EXPECT_EQ(button->hooks, keepTracking ? (std::vector<std::string>{"begin", "end"})
                                              : std::vector<std::string>{"begin"});
        // Removing the button leaves only the next iteration's button under the tap point.
        button->removeFromSuperview();
    }
}

TEST_F(ButtonTest, LaysOutImageThenTitleWithTheirInsets) {
    // The estimated metric makes a 15-point title half its point size wide per character: "Pay" is
    // 23 x 18 points.
    auto button = Button::buttonWithType(ButtonType::Custom);
    button->setFrame(Rect(0, 0, 200, 50));
    button->setTitleForState("Pay", ControlStateNormal);
    button->setImageForState(image("icon", {30, 30}), ControlStateNormal);

    // Image 30 plus title 23 gives 53, so x = (200 - 53) / 2 = 73.5 and the title starts at 73.5 +
    // 30 = 103.5; both are centred vertically, (50 - 30) / 2 = 10 and (50 - 18) / 2 = 16.
    button->layoutIfNeeded();
    // Centred as a pair: 53 wide, starting at (200 - 53) / 2.
    EXPECT_EQ(button->imageView()->frame(), Rect(73.5, 10, 30, 30));
    EXPECT_EQ(button->titleLabel()->frame(), Rect(103.5, 16, 23, 18));
    // The fitting height is 30, the taller of the image's 30 and the title's 18.
    EXPECT_EQ(button->sizeThatFits({}), (Size{53, 30}));

    button->setContentHorizontalAlignment(ContentHorizontalAlignment::Left);
    button->setContentEdgeInsets({0, 10, 0, 0});
    button->setTitleEdgeInsets({0, 5, 0, 0});
    // Image x is the content inset 10, and title x is 10 + 30 + 5 = 45; the fitting width 63 is 10
    // + 30 + 23.
    button->layoutIfNeeded();
    EXPECT_EQ(button->imageView()->frame(), Rect(10, 10, 30, 30));
    EXPECT_EQ(button->titleLabel()->frame(), Rect(45, 16, 23, 18));
    EXPECT_EQ(button->sizeThatFits({}), (Size{63, 30}));
}

TEST_F(ButtonTest, TitleLabelAndImageViewAreRealSubviewsBehindTheScreensOwn) {
    auto button = Button::buttonWithType(ButtonType::Custom);
    auto badge = View::make<View>(Rect(0, 0, 5, 5));
    button->addSubview(badge);
    EXPECT_EQ(button->subviews().size(), 1u);

    button->setTitleForState("OK", ControlStateNormal);
    button->setImageForState(image("icon"), ControlStateNormal);

    // The image view and title label are inserted in front of the badge in subview order, which
    // puts them behind it.
    ASSERT_EQ(button->subviews().size(), 3u);
    EXPECT_EQ(button->subviews()[0], button->imageView());
    EXPECT_EQ(button->subviews()[1], button->titleLabel());
    EXPECT_EQ(button->subviews()[2], badge);
    // A tap on the title still reaches the button.
    button->setFrame(Rect(0, 0, 100, 40));
    button->layoutIfNeeded();
    // The point (50, 20) lies on the title label, but hitTest still returns the button.
    EXPECT_EQ(button->hitTest({50, 20}), button);
}

} // namespace
} // namespace button_test
