/*
 * Tests for the device input functions, which send keys, pastes, taps, wheel turns and
 * press–drag–release gestures to the views of a key, visible window, and which dump the screen.
 * Keys reach only the field a tap has focused, and that field's delegate may accept, reformat or
 * refuse them. A gesture must start with devicePress: a drag or release with nothing pressed does
 * nothing. The fixture resets the shared keyboard, application and notification center, so no
 * focus or window carries over between tests.
 */
#include "platform/shell/DeviceInput.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Keyboard.h"
#include "platform/view/ScrollView.h"
#include "platform/view/Slider.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace device_input_test {
namespace {

using namespace platform;

// Counts each Return press that reaches the field, and accepts it by returning true.
class ReturnCounter : public TextFieldDelegate {
public:
    bool textFieldShouldReturn(TextField&) override {
        ++returns;
        return true;
    }
    int returns = 0;
};

// Keeps the digits typed into the field grouped by threes, as the amount fields do: it sets the text
// itself and refuses the raw change; other characters change nothing.
class GroupingFormatter : public TextFieldDelegate {
public:
    // Builds the grouped text from all digits so far, putting a comma where a multiple of three
    // digits remains. For "2500000" (7 digits) that is before index 1 (6 left) and index 4 (3
    // left), giving "2,500,000". Returning false keeps the raw change out, so setText alone
    // decides what shows. A non-digit changes nothing.
    bool textFieldShouldChangeCharactersInRangeReplacementString(TextField& field, std::size_t, std::size_t,
                                                                 const std::string& replacement) override {
        if (replacement.find_first_not_of("0123456789") != std::string::npos)
            return false;
        digits += replacement;
        std::string grouped;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0)
                grouped += ',';
            grouped += digits[i];
        }
        field.setText(grouped);
        return false;
    }
    std::string digits;
};

class DeviceInputTest : public ::testing::Test {
protected:
    DeviceInputTest() {
        // Cleared before the window exists, so the new window starts with no active input.
        Keyboard::resetShared();
        window = Window::create(Application::screenBounds());
        window->makeKeyAndVisible();
    }
    // The window goes first, while the shared application and keyboard it may use still exist;
    // then the shared state is reset.
    ~DeviceInputTest() override {
        window.reset();
        Application::resetShared();
        Keyboard::resetShared();
        NotificationCenter::resetDefaultCenter();
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<Window> window;
};

TEST_F(DeviceInputTest, KeysGoToTheFocusedFieldAndNowhereWithoutOne) {
    auto field = View::make<TextField>(Rect(10, 100, 200, 30));
    window->addSubview(field);
    auto delegate = std::make_shared<ReturnCounter>();
    field->setDelegate(delegate);

    // No field has been tapped yet, so none of the key calls has a target, and each reports false.
    EXPECT_FALSE(deviceTypeText("x"));
    EXPECT_FALSE(deviceBackspace());
    EXPECT_FALSE(deviceReturn());

    ASSERT_TRUE(deviceTap(Point{20, 110})); // a click focuses the field
    ASSERT_EQ(Keyboard::shared().activeInput().get(), static_cast<KeyInput*>(field.get()));
    EXPECT_TRUE(deviceTypeText("12"));
    EXPECT_TRUE(deviceTypeText("سلام"));
    EXPECT_TRUE(deviceBackspace());
    EXPECT_TRUE(deviceReturn());
    // Typing an empty string reports false.
    EXPECT_FALSE(deviceTypeText(""));

    // Backspace removes one whole character, the last Persian letter, and not one byte of it. So
    // "12" + "سلام" ends as "12سلا".
    EXPECT_EQ(field->text(), "12سلا");
    EXPECT_EQ(delegate->returns, 1);
}

TEST_F(DeviceInputTest, AFieldThatFormatsWhatIsTypedTakesItAndARefusalIsReported) {
    auto field = View::make<TextField>(Rect(10, 100, 200, 30));
    window->addSubview(field);
    auto formatter = std::make_shared<GroupingFormatter>();
    field->setDelegate(formatter);
    ASSERT_TRUE(deviceTap(Point{20, 110}));

    EXPECT_TRUE(deviceTypeText("2500000"));
    EXPECT_EQ(field->text(), "2,500,000");
    // The formatter refused "x" without calling setText, so the call reports false and the text
    // stays as it was.
    EXPECT_FALSE(deviceTypeText("x")) << "the field refused it and shows what it did";
    EXPECT_EQ(field->text(), "2,500,000");
}

// Keys of the desktop's layout reach a number-pad field as the keys of the pad on screen: the plain
// pad has the layout's digits (a Persian layout types Persian digits), the ASCII-capable pad only
// ASCII digit keys, which a digit of any script presses. A clipboard paste reaches the field's
// delegate whatever it holds, as on a phone.
TEST_F(DeviceInputTest, KeysAreThoseOfThePadOnScreenAndAPasteGoesToTheDelegateWhole) {
    // Records each replacement the field offers, in order, and accepts it.
    struct DelegateLog : TextFieldDelegate {
        bool
        textFieldShouldChangeCharactersInRangeReplacementString(TextField&, std::size_t, std::size_t,
                                                                const std::string& replacement) override {
            offered.push_back(replacement);
            return true;
        }
        std::vector<std::string> offered;
    };
    struct Case {
        KeyboardType pad;
        std::vector<std::string> offered;
    };
    // The number pad lets its layout's digits through as they are. The ASCII pad turns any
    // script's digit into an ASCII digit key. In both, "a" and "," never reach the delegate, while
    // each paste reaches it whole.
    for (const auto& c : {Case{KeyboardType::NumberPad, {"\u06F1\u06F2", "\u0663", "4,000", "-x"}},
                          Case{KeyboardType::ASCIICapableNumberPad, {"12", "3", "4,000", "-x"}}}) {
        auto field = View::make<TextField>(Rect(10, 100, 200, 30));
        field->setKeyboardType(c.pad);
        window->addSubview(field);
        auto delegate = std::make_shared<DelegateLog>();
        field->setDelegate(delegate);
        ASSERT_TRUE(deviceTap(Point{20, 110}));

        EXPECT_TRUE(deviceTypeText("\u06F1\u06F2"));
        EXPECT_TRUE(deviceTypeText("\u0663"));
        EXPECT_FALSE(deviceTypeText("a"));
        EXPECT_FALSE(deviceTypeText(","));
        EXPECT_TRUE(devicePasteText("4,000"));
        EXPECT_TRUE(devicePasteText("-x"));

        EXPECT_EQ(delegate->offered, c.offered);
        // Unfocused and removed, so the next case's tap at the same point reaches that case's own
        // field.
        field->resignFirstResponder();
        field->removeFromSuperview();
    }
}

TEST_F(DeviceInputTest, WheelScrollsTheScrollViewUnderThePointerWithinItsContent) {
    auto scroll = View::make<ScrollView>(Rect(0, 100, 320, 200));
    scroll->setContentSize(Size{320, 1000});
    scroll->addSubview(View::make<View>(Rect(0, 0, 320, 1000)));
    window->addSubview(scroll);

    // The largest offset is the content height minus the frame height, 1000 − 200 = 800. From 40,
    // a turn of −400 stops at 0, and a turn of 5000 stops at 800.
    EXPECT_TRUE(deviceScroll(Point{160, 150}, 40));
    EXPECT_EQ(scroll->contentOffset().y, 40);
    EXPECT_TRUE(deviceScroll(Point{160, 150}, -400));
    EXPECT_EQ(scroll->contentOffset().y, 0);
    EXPECT_TRUE(deviceScroll(Point{160, 150}, 5000));
    EXPECT_EQ(scroll->contentOffset().y, 800);
    // At y 400 the pointer is below the scroll view's frame, which covers y 100–300.
    EXPECT_FALSE(deviceScroll(Point{160, 400}, 40)) << "nothing scrolls outside a scroll view";
}

TEST_F(DeviceInputTest, APressDragsASliderAndAnywhereElseOnlyAReleaseOnWhatItBeganOnTaps) {
    // At x 134 the value is (134 − 34) / 200 = 0.5, and at x 184 it is 0.75. Because the slider is
    // not continuous, only the release sends a change.
    auto slider = View::make<Slider>(Rect(20, 100, 228, 30)); // value 0 at x 34, 1 at x 234
    slider->setContinuous(false);
    int sliderChanges = 0;
    slider->addTarget([&](Control&) { ++sliderChanges; }, ControlEventValueChanged);
    auto button = View::make<Button>(Rect(20, 200, 100, 40));
    int buttonTaps = 0;
    button->addTarget([&](Control&) { ++buttonTaps; }, ControlEventTouchUpInside);
    window->addSubview(slider);
    window->addSubview(button);

    EXPECT_TRUE(devicePress(Point{34, 115}));
    EXPECT_TRUE(deviceDrag(Point{134, 115}));
    EXPECT_DOUBLE_EQ(slider->value(), 0.5);
    EXPECT_EQ(deviceRelease(Point{184, 115}), TouchEnd::Followed);
    EXPECT_DOUBLE_EQ(slider->value(), 0.75);
    EXPECT_EQ(sliderChanges, 1);

    // The button hears nothing while the press is down, and a tap where it comes up on it.
    EXPECT_TRUE(devicePress(Point{60, 220}));
    EXPECT_TRUE(deviceDrag(Point{66, 222}));
    EXPECT_EQ(buttonTaps, 0);
    // The press began and ended on the button, and a move of a few points still counts as a tap.
    EXPECT_EQ(deviceRelease(Point{65, 221}), TouchEnd::Tap);
    EXPECT_EQ(buttonTaps, 1);
    // Let go off it, or after a drag, it taps nothing.
    EXPECT_TRUE(devicePress(Point{60, 220}));
    EXPECT_EQ(deviceRelease(Point{60, 300}), TouchEnd::Nothing);
    EXPECT_TRUE(devicePress(Point{60, 220}));
    EXPECT_TRUE(deviceDrag(Point{60, 260}));
    // The press ends back where it started, yet the 40-point drag before it means it taps nothing.
    EXPECT_EQ(deviceRelease(Point{60, 220}), TouchEnd::Nothing);
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(sliderChanges, 1);

    // Nothing is down between presses; nothing under a press is no touch.
    EXPECT_FALSE(deviceDrag(Point{60, 220}));
    EXPECT_EQ(deviceRelease(Point{60, 220}), TouchEnd::Nothing);
    // With the window hidden nothing is under the point, so the press is no touch.
    window->setHidden(true);
    EXPECT_FALSE(devicePress(Point{60, 220}));
    EXPECT_EQ(deviceRelease(Point{60, 220}), TouchEnd::Nothing);
}

TEST_F(DeviceInputTest, ScreenDumpListsEveryWindowBackToFront) {
    // The alert window is made key after the fixture's window, so the dump marks it (key) and
    // lists it after level 0.
    auto alertWindow = Window::create(Application::screenBounds());
    alertWindow->setWindowLevel(Window::LevelAlert);
    alertWindow->makeKeyAndVisible();

    const std::string dump = deviceScreenDump();

    const auto normal = dump.find("window level 0\n");
    const auto alert = dump.find("window level 2000 (key)\n");
    ASSERT_NE(normal, std::string::npos) << dump;
    ASSERT_NE(alert, std::string::npos) << dump;
    EXPECT_LT(normal, alert);
}

} // namespace
} // namespace device_input_test
