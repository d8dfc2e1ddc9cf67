/*
 * Drives a VXTextField through a test driver as a user would, and checks the text it shows and the
 * plain text it reports. Each case puts a new field of one keyboard mode and maxlength on a shown
 * screen and taps it. It then replays its typing, paste and backspace steps in order, and compares
 * storedText, text and isEmpty. Other tests set the text from code instead, and check which
 * keyboard each mode asks for.
 */
#include "platform/view/Keyboard.h"
#include "platform/view/View.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/VXTextField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace text_field_test {
namespace {

// One thing the user does to the focused field: keys typed one by one, one paste, or backspace.
struct Step {
    enum class Kind { Type, Paste, Backspace } kind;
    std::string text;
};

Step typed(std::string keys) {
    return {Step::Kind::Type, std::move(keys)};
}
Step pasted(std::string text) {
    return {Step::Kind::Paste, std::move(text)};
}
Step backspace() {
    return {Step::Kind::Backspace, {}};
}

struct EditingCase {
    const char* name;
    std::int32_t mode;
    std::int64_t maxlength;
    std::vector<Step> steps;
    std::string shown;
    std::string plain;
};

// The rial cases read the suffix from the field's own constant, so their expected strings follow
// whatever it holds.
const std::string kRial(VXTextField::kRialSuffix);

class TextFieldTest : public ::testing::Test {
protected:
    // A new field of the mode on the screen, with the focus in it.
    std::shared_ptr<VXTextField> focusedField(std::int32_t mode, std::int64_t maxlength) {
        // Only one field at a time is in the view: the one from the previous case is taken out
        // before the next is made.
        if (field_)
            field_->removeFromSuperview();
        field_ = platform::View::make<VXTextField>(platform::Rect(20, 120, 280, 31));
        field_->setKeyboardMode(mode);
        field_->setMaxlength(maxlength);
        screen_->view()->addSubview(field_);
        // The tap gives the field the focus, and every step in perform goes to the focused field,
        // so this must come before any step.
        driver.tap(field_);
        return field_;
    }

    void perform(const Step& step) {
        switch (step.kind) {
        case Step::Kind::Type:
            // Each byte of the text is sent as its own key press, while a paste inserts the whole
            // text at once. The typed cases use single-byte characters only.
            for (char key : step.text)
                driver.type(std::string(1, key));
            break;
        case Step::Kind::Paste:
            driver.paste(step.text);
            break;
        case Step::Kind::Backspace:
            driver.deleteBackward();
            break;
        }
    }

    // Declaration order matters here: the driver is built from env, and screen_'s initializer uses
    // the driver to show the screen.
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<platform::ViewController> screen_ = [this] {
        auto screen = platform::ViewController::make<platform::ViewController>();
        driver.showScreen(screen);
        return screen;
    }();
    std::shared_ptr<VXTextField> field_;
};

TEST_F(TextFieldTest, FormatsWhatTheUserTypesAndGivesThePlainText) {
    // Maxlength counts the plain text, not the marks. In mode 1 with maxlength 6, "1234567" stops
    // at six digits, shown as "123,456". With maxlength 3, "ab" and an emoji make four UTF-16
    // units, so the whole pair is dropped. "a" and the emoji make exactly three and stay.
    const std::vector<EditingCase> cases = {
        {"amount", 1, 0, {typed("1234567")}, "1,234,567", "1234567"},
        {"rial amount", 2, 0, {typed("1234")}, "1,234" + kRial, "1234"},
        {"rial amount emptied", 2, 0, {typed("1"), backspace()}, kRial, ""},
        {"backspace into the rial word takes a digit",
         2,
         0,
         {typed("1234"), backspace()},
         "123" + kRial,
         "123"},
        {"dollar amount emptied", 3, 0, {typed("5"), backspace()}, "$", ""},
        {"dollar amount", 3, 0, {typed("25000")}, "25,000$", "25000"},
        {"card number", 4, 0, {typed("1234567812345678")}, "1234-5678-1234-5678", "1234567812345678"},
        {"IBAN", 5, 0, {typed("1234567812345678")}, "1234 5678 1234 5678", "1234567812345678"},
        {"lone zero cleared", 7, 0, {typed("0")}, "", ""},
        {"leading zero kept", 7, 0, {pasted("05")}, "05", "05"},
        {"ten kept", 7, 0, {typed("10")}, "10", "10"},
        {"plain digits", 6, 0, {typed("0012")}, "0012", "0012"},
        {"fifth character typed over maxlength", 0, 4, {typed("12345")}, "1234", "1234"},
        {"paste over maxlength is cut to it", 0, 4, {pasted("123456")}, "1234", "1234"},
        {"paste over maxlength after typing", 0, 4, {typed("9"), pasted("87654")}, "9876", "9876"},
        {"maxlength counts the plain amount", 1, 6, {typed("1234567")}, "123,456", "123456"},
        {"amount paste over maxlength", 1, 6, {pasted("12345678")}, "123,456", "123456"},
        {"card paste over maxlength",
         4,
         16,
         {pasted("12345678123456789")},
         "1234-5678-1234-5678",
         "1234567812345678"},
        {"a surrogate pair is never cut in half", 0, 3, {pasted("ab\U0001F600")}, "ab", "ab"},
        {"a surrogate pair within maxlength stays",
         0,
         3,
         {pasted("a\U0001F600b")},
         "a\U0001F600",
         "a\U0001F600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = focusedField(c.mode, c.maxlength);
        for (const auto& step : c.steps)
            perform(step);
        EXPECT_EQ(field->storedText(), c.shown);
        EXPECT_EQ(field->text(), c.plain);
        // isEmpty follows the plain text, so a field holding only its rial suffix or dollar sign
        // counts as empty.
        EXPECT_EQ(field->isEmpty(), c.plain.empty());
    }
}

TEST_F(TextFieldTest, TextFromCodeLosesOnlyTheMarksOfTheMode) {
    struct Case {
        std::int32_t mode;
        std::string shown;
        std::string plain;
    };
    const std::vector<Case> cases = {
        {1, "1,234", "1234"},
        {2, kRial, ""},
        {2, "1,000,000" + kRial, "1000000"},
        {3, "12,500$", "12500"},
        {4, "1234-5678", "12345678"},
        {5, "1234 5678", "12345678"},
        {0, "1,2-3 4$", "1,2-3 4$"},
        {9, "1,2-3 4$", "1,2-3 4$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " " + c.shown);
        auto field = platform::View::make<VXTextField>();
        field->setKeyboardMode(c.mode);
        // Text set from code is stored exactly as given. Only text() removes the marks of the
        // mode, and modes 0 and 9 remove none.
        field->setText(c.shown);
        EXPECT_EQ(field->storedText(), c.shown) << "text from code is shown as set";
        EXPECT_EQ(field->text(), c.plain);
    }
}

TEST_F(TextFieldTest, EveryModeButZeroAsksForTheNumberPad) {
    auto field = platform::View::make<VXTextField>();
    field->setKeyboardType(platform::KeyboardType::EmailAddress);
    // Mode 0 leaves the keyboard type set before it in place, while mode 9 replaces it with the
    // number pad.
    field->setKeyboardMode(0);
    EXPECT_EQ(field->keyboardType(), platform::KeyboardType::EmailAddress);
    field->setKeyboardMode(9);
    EXPECT_EQ(field->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);

    // The number pad keeps letters out of a formatted field altogether.
    auto focused = focusedField(1, 0);
    // The whole insertion is refused, digits included, so nothing of "12a" is stored.
    EXPECT_FALSE(focused->insertText("12a"));
    EXPECT_EQ(focused->storedText(), "");
}

} // namespace
} // namespace text_field_test
