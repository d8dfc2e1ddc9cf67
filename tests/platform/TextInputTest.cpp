/*
 * Exercises text fields, a search bar and text views through their delegates, control events and
 * the shared keyboard, recording all of them in one log of strings that each test compares with an
 * expected list. The fixture resets the shared keyboard, pasteboard and notification center, shows
 * a key window, and logs each keyboard will-show and will-hide notification with its begin and end
 * frames. addField adds a field that logs its four editing control events. Because the recording
 * delegates write to the same log, the order between delegate calls, control events and keyboard
 * notifications is checked as one sequence.
 */
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Text.h"
#include "platform/services/Pasteboard.h"
#include "platform/view/Application.h"
#include "platform/view/Keyboard.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/SearchBar.h"
#include "platform/view/TextField.h"
#include "platform/view/TextView.h"
#include "platform/view/ViewTreeDump.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace text_input_test {
namespace {

using namespace platform;

using Log = std::vector<std::string>;

// Truncates each coordinate to an int, so a rectangle at y 352.5 prints its y as 352.
std::string describe(Rect r) {
    auto n = [](double v) { return std::to_string(static_cast<int>(v)); };
    return "(" + n(r.origin.x) + "," + n(r.origin.y) + "," + n(r.size.width) + "," + n(r.size.height) + ")";
}

// Location 4, length 0 and text "ab" give "4,0 'ab'".
std::string rangeText(std::size_t location, std::size_t length, const std::string& text) {
    return std::to_string(location) + "," + std::to_string(length) + " '" + text + "'";
}

// Writes every delegate message into the shared log; refuses what it is told to refuse.
class RecordingFieldDelegate : public TextFieldDelegate {
public:
    // The name prefixes the focus and return messages to tell two fields apart. Change questions
    // carry no name.
    explicit RecordingFieldDelegate(Log& log, std::string name = "field")
        : log_(log), name_(std::move(name)) {}
    bool textFieldShouldBeginEditing(TextField&) override {
        log_.push_back(name_ + " shouldBegin");
        // A test sets allowBegin to false to refuse focus.
        return allowBegin;
    }
    void textFieldDidBeginEditing(TextField&) override { log_.push_back(name_ + " didBegin"); }
    bool textFieldShouldEndEditing(TextField&) override {
        log_.push_back(name_ + " shouldEnd");
        // Ending is always allowed, so resigning and moving focus never stall here.
        return true;
    }
    void textFieldDidEndEditing(TextField&) override { log_.push_back(name_ + " didEnd"); }
    bool textFieldShouldChangeCharactersInRangeReplacementString(TextField&, std::size_t location,
                                                                 std::size_t length,
                                                                 const std::string& replacement) override {
        log_.push_back("shouldChange " + rangeText(location, length, replacement));
        // allowChange decides, and a refused change must leave the text untouched.
        return allowChange;
    }
    bool textFieldShouldReturn(TextField&) override {
        log_.push_back(name_ + " shouldReturn");
        return true;
    }
    bool allowBegin = true;
    bool allowChange = true;

private:
    // A reference to the fixture's log, which must outlive this delegate.
    Log& log_;
    std::string name_;
};

class TextInputTest : public ::testing::Test {
protected:
    // Options come through the constructor rather than SetUp so that a subclass can pick the
    // device. Shared state is reset before the window is made, so nothing from an earlier test
    // reaches it.
    explicit TextInputTest(testing_support::TestEnvironment::Options options = {}) : env(options) {
        resetShared();
        window = Window::create(Application::screenBounds());
        window->makeKeyAndVisible();
        // Logs name, begin frame and end frame for both keyboard notifications, so keyboard
        // movement lands in the same sequence as delegate calls.
        for (const char* name : {KeyboardWillShowNotification, KeyboardWillHideNotification}) {
            observers.push_back(
                NotificationCenter::defaultCenter().addObserver(name, nullptr, [this](const Notification& n) {
                    log.push_back(n.name + " " + describe(n.rectForKey(KeyboardFrameBeginUserInfoKey)) +
                                  " -> " + describe(n.rectForKey(KeyboardFrameEndUserInfoKey)));
                }));
        }
    }
    // Drops the observer tokens and the window first, then resets the shared services they came
    // from.
    ~TextInputTest() override {
        observers.clear();
        window.reset();
        Application::resetShared();
        resetShared();
    }
    static void resetShared() {
        Keyboard::resetShared();
        Pasteboard::resetGeneralPasteboard();
        NotificationCenter::resetDefaultCenter();
    }

    std::shared_ptr<TextField> addField(Rect frame = Rect(10, 100, 200, 30)) {
        auto field = View::make<TextField>(frame);
        window->addSubview(field);
        // Each control event logs its bare name without a field name, so tests with two fields
        // tell them apart by the delegate lines.
        field->addTarget([this](Control&) { log.push_back("EditingChanged"); }, ControlEventEditingChanged);
        field->addTarget([this](Control&) { log.push_back("EditingDidBegin"); }, ControlEventEditingDidBegin);
        field->addTarget([this](Control&) { log.push_back("EditingDidEnd"); }, ControlEventEditingDidEnd);
        field->addTarget([this](Control&) { log.push_back("EditingDidEndOnExit"); },
                         ControlEventEditingDidEndOnExit);
        return field;
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<Window> window;
    std::vector<NotificationCenter::Token> observers;
    Log log;
};

// --- Text field: the change question -------------------------------------------------------------

TEST_F(TextInputTest, EveryUserChangeIsAskedInUtf16UnitsAndFollowedByEditingChanged) {
    auto field = addField();
    auto delegate = std::make_shared<RecordingFieldDelegate>(log);
    field->setDelegate(delegate);
    field->setText("سلام"); // from code: nobody is told
    // The starting text is four UTF-16 units, so the first insertion lands at location 4.
    ASSERT_TRUE(field->becomeFirstResponder());
    log.clear();

    // The emoji is one surrogate pair, two units, which makes the text 6 units long.
    EXPECT_TRUE(field->insertText("\U0001F600"));
    Pasteboard::generalPasteboard().setString("ab");
    // The paste appends at 6, and the text is now 8 units long.
    EXPECT_TRUE(field->paste());
    // The first two deletes remove 'b' (7,1) and 'a' (6,1). The third removes the whole pair
    // (4,2), never half of it.
    EXPECT_TRUE(field->deleteBackward());
    EXPECT_TRUE(field->deleteBackward());
    EXPECT_TRUE(field->deleteBackward()); // the whole surrogate pair
    // Set from code, so no question and no EditingChanged. The next change replaces this single
    // unit at 0,1.
    field->setText("x");
    EXPECT_TRUE(field->replaceAllText("ی", TextSource::Keys));

    EXPECT_EQ(log, (Log{"shouldChange 4,0 '\U0001F600'", "EditingChanged", "shouldChange 6,0 'ab'",
                        "EditingChanged", "shouldChange 7,1 ''", "EditingChanged", "shouldChange 6,1 ''",
                        "EditingChanged", "shouldChange 4,2 ''", "EditingChanged", "shouldChange 0,1 'ی'",
                        "EditingChanged"}));
    EXPECT_EQ(field->text(), "ی");
}

TEST_F(TextInputTest, RefusedChangeLeavesTheTextAndSendsNothing) {
    auto field = addField();
    auto delegate = std::make_shared<RecordingFieldDelegate>(log);
    delegate->allowChange = false;
    field->setDelegate(delegate);
    field->setText("12");
    ASSERT_TRUE(field->becomeFirstResponder());
    log.clear();

    // Refused changes return false, leave the stored text alone and send no EditingChanged.
    // deleteBackward still asks about the last unit (1,1).
    EXPECT_FALSE(field->insertText("345"));
    EXPECT_FALSE(field->deleteBackward());

    EXPECT_EQ(log, (Log{"shouldChange 2,0 '345'", "shouldChange 1,1 ''"}));
    EXPECT_EQ(field->storedText(), "12");
}

TEST_F(TextInputTest, FieldThatIsNotEditingTakesNoTyping) {
    auto field = addField();
    // Without focus, the text is left alone and nothing is asked or sent.
    EXPECT_FALSE(field->insertText("1"));
    EXPECT_EQ(field->storedText(), "");
    EXPECT_TRUE(log.empty());
}

TEST_F(TextInputTest, SecureFieldShowsBulletsButAsksAndStoresTheRealText) {
    auto field = addField();
    auto delegate = std::make_shared<RecordingFieldDelegate>(log);
    field->setDelegate(delegate);
    field->setSecureTextEntry(true);
    ASSERT_TRUE(field->becomeFirstResponder());
    log.clear();

    Pasteboard::generalPasteboard().setString("p\U0001F600ss");
    // The delegate sees the pasted text unmasked.
    EXPECT_TRUE(field->paste());

    EXPECT_EQ(log, (Log{"shouldChange 0,0 'p\U0001F600ss'", "EditingChanged"}));
    EXPECT_EQ(field->text(), "p\U0001F600ss");
    // One bullet per character, not per UTF-16 unit: the pasted text is five units but four
    // characters.
    EXPECT_EQ(field->displayedText(), "\u2022\u2022\u2022\u2022");
}

// A subclass gives text() its own meaning; the toolkit keeps working on the stored text.
class DigitsOnlyField : public TextField {
public:
    using TextField::TextField;
    // Keeps only the ASCII digits of the stored text, so "1,234" reads as "1234".
    std::string text() const override {
        std::string digits;
        for (char c : storedText())
            if (c >= '0' && c <= '9')
                digits += c;
        return digits;
    }
};

TEST_F(TextInputTest, SubclassOverridingTextDoesNotChangeWhatIsShownOrAsked) {
    auto field = View::make<DigitsOnlyField>(Rect(10, 100, 200, 30));
    window->addSubview(field);
    auto delegate = std::make_shared<RecordingFieldDelegate>(log);
    field->setDelegate(delegate);
    field->setText("1,234");
    ASSERT_TRUE(field->becomeFirstResponder());
    log.clear();

    // The range is computed on the stored text, which is five units long, not on text(), which is
    // four.
    field->insertText("5");

    EXPECT_EQ(log, Log{"shouldChange 5,0 '5'"});
    // The display follows the stored text, comma included.
    EXPECT_EQ(field->displayedText(), "1,2345");
    EXPECT_EQ(field->text(), "12345");
}

// The keys decide what a keyboard types, not what a paste brings: the plain number pad has ASCII,
// Persian and Arabic-Indic digit keys, the ASCII-capable one ASCII digits only, and a key a keyboard
// lacks never reaches the delegate; a paste always does, and the delegate's answer decides.
TEST_F(TextInputTest, NumberPadKeysTypeTheirDigitsAndPastesGoToTheDelegate) {
    struct Case {
        KeyboardType type;
        TextSource source;
        const char* text;
        bool reachesDelegate;
    };
    // Each case says whether the keyboard lets the text through to the delegate. A single
    // character the keyboard lacks rejects the whole insertion, as "12a4" shows, while a paste is
    // always passed on.
    const Case cases[] = {
        {KeyboardType::ASCIICapableNumberPad, TextSource::Keys, "0123456789", true},
        {KeyboardType::ASCIICapableNumberPad, TextSource::Keys, "\u06F0\u06F1\u06F2\u06F9", false},
        {KeyboardType::ASCIICapableNumberPad, TextSource::Keys, "\u0661", false},
        {KeyboardType::NumberPad, TextSource::Keys, "\u06F0\u06F1\u06F2\u06F9", true},
        {KeyboardType::NumberPad, TextSource::Keys, "\u0660\u0661\u0669", true},
        {KeyboardType::ASCIICapableNumberPad, TextSource::Paste, "\u06F1\u06F2", true},
        {KeyboardType::ASCIICapableNumberPad, TextSource::Keys, "a", false},
        {KeyboardType::NumberPad, TextSource::Keys, "-", false},
        {KeyboardType::NumberPad, TextSource::Keys, "12a4", false},
        {KeyboardType::NumberPad, TextSource::Keys, ",", false},
        {KeyboardType::NumberPad, TextSource::Keys, "\u06F1\u200F", false},
        {KeyboardType::DecimalPad, TextSource::Keys, "\u06F1.5", true},
        {KeyboardType::PhonePad, TextSource::Keys, "+\u06F9\u06F8", true},
        {KeyboardType::PhonePad, TextSource::Keys, "x", false},
        {KeyboardType::ASCIICapableNumberPad, TextSource::Paste, "1,234,000", true},
        {KeyboardType::NumberPad, TextSource::Paste, "-5e5", true},
        {KeyboardType::Default, TextSource::Keys, "abc \u06F1\u06F2", true},
    };
    auto field = addField();
    auto delegate = std::make_shared<RecordingFieldDelegate>(log);
    field->setDelegate(delegate);
    ASSERT_TRUE(field->becomeFirstResponder());
    // Every case runs once with the delegate agreeing and once with it refusing, so a change is
    // taken only when both the keyboard and the delegate allow it.
    for (const bool delegateAgrees : {true, false}) {
        delegate->allowChange = delegateAgrees;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.source == TextSource::Keys ? "typed " : "pasted ") + c.text +
                         (delegateAgrees ? "" : ", the delegate refusing"));
            // Clearing from code is not reported, so every case starts from an empty field at
            // location 0. The field keeps its focus across keyboard type changes.
            field->setText("");
            field->setKeyboardType(c.type);
            log.clear();
            bool taken = false;
            if (c.source == TextSource::Keys) {
                taken = field->insertText(c.text);
            } else {
                Pasteboard::generalPasteboard().setString(c.text);
                taken = field->paste();
            }
            // An empty log means no question was asked and no EditingChanged was sent.
            EXPECT_EQ(log.empty(), !c.reachesDelegate);
            EXPECT_EQ(taken, c.reachesDelegate && delegateAgrees);
            // A refused or rejected change leaves the field empty.
            EXPECT_EQ(field->storedText(), taken ? c.text : "");
        }
    }
}

// A field's input reading turns what keys and pastes bring before the delegate and the text see it;
// the keyboard judges the keys as typed, and text set from code is not read.
TEST_F(TextInputTest, TheInputReadingReadsKeysAndPastesAfterTheKeyboardJudgedThem) {
    auto field = addField();
    auto delegate = std::make_shared<RecordingFieldDelegate>(log);
    field->setDelegate(delegate);
    field->setKeyboardType(KeyboardType::NumberPad);
    // withAsciiDigits rewrites keys and pastes before the delegate sees them; the test expects the
    // two typed pad digits to arrive as '12'.
    field->setInputReading(&withAsciiDigits);
    ASSERT_TRUE(field->becomeFirstResponder());
    log.clear();

    EXPECT_TRUE(field->insertText("\u06F1\u06F2"));
    // The keyboard's check runs on the keys as typed, before any reading, so an unknown key never
    // reaches the reading or the delegate.
    EXPECT_FALSE(field->insertText("x")) << "the pad has no such key";
    // A paste skips the key check, so 'a' passes through while the digits are read; the change
    // lands at 2, after the two digits already typed.
    EXPECT_TRUE(field->pasteText("\u0663\u06F4a"));
    // Text set from code bypasses the reading, so the appended digit stays as written and no
    // question is logged.
    field->setText(field->text() + "\u06F5");

    EXPECT_EQ(log,
              (Log{"shouldChange 0,0 '12'", "EditingChanged", "shouldChange 2,0 '34a'", "EditingChanged"}));
    EXPECT_EQ(field->text(), "1234a\u06F5");
}

// --- Focus and keyboard ---------------------------------------------------------------------------

TEST_F(TextInputTest, FocusMovesPostKeyboardNotificationsInOrderWithScreenFrames) {
    auto first = addField(Rect(10, 100, 200, 30));
    auto second = addField(Rect(10, 200, 200, 30));
    auto firstDelegate = std::make_shared<RecordingFieldDelegate>(log, "first");
    auto secondDelegate = std::make_shared<RecordingFieldDelegate>(log, "second");
    first->setDelegate(firstDelegate);
    second->setDelegate(secondDelegate);

    // (50,110) lies inside the first field, which spans 10..210 across and 100..130 down.
    window->sendTap({50, 110});
    EXPECT_EQ(Keyboard::shared().activeInput(), first);
    second->becomeFirstResponder();
    second->resignFirstResponder();

    // The keyboard rises from the bottom of the 568-point screen to 568 - 216 = 352. Moving focus
    // asks the new field's shouldBegin before the old field's shouldEnd, and a second will-show
    // with equal frames follows even though the keyboard is already up. Control events come before
    // the matching delegate didBegin or didEnd.
    EXPECT_EQ(log,
              (Log{"first shouldBegin", "EditingDidBegin", "first didBegin",
                   "KeyboardWillShowNotification (0,568,320,216) -> (0,352,320,216)", "second shouldBegin",
                   "first shouldEnd", "EditingDidEnd", "first didEnd", "EditingDidBegin", "second didBegin",
                   "KeyboardWillShowNotification (0,352,320,216) -> (0,352,320,216)", "second shouldEnd",
                   "EditingDidEnd", "second didEnd",
                   "KeyboardWillHideNotification (0,352,320,216) -> (0,568,320,216)"}));
    EXPECT_FALSE(Keyboard::shared().isShown());
    EXPECT_EQ(Keyboard::shared().activeInput(), nullptr);
}

TEST_F(TextInputTest, RefusedBeginAndAFieldOffScreenBringNoKeyboard) {
    auto field = addField();
    auto delegate = std::make_shared<RecordingFieldDelegate>(log);
    delegate->allowBegin = false;
    field->setDelegate(delegate);
    EXPECT_FALSE(field->becomeFirstResponder());

    // Never added to the window, it is refused without asking the delegate, so the log holds only
    // one shouldBegin.
    auto offScreen = View::make<TextField>(Rect(0, 0, 100, 30));
    offScreen->setDelegate(delegate);
    EXPECT_FALSE(offScreen->becomeFirstResponder());

    EXPECT_EQ(log, Log{"field shouldBegin"});
    EXPECT_FALSE(Keyboard::shared().isShown());
}

TEST_F(TextInputTest, ClearsOnBeginEditingWithoutEditingChanged) {
    auto field = addField();
    field->setText("old");
    field->setClearsOnBeginEditing(true);
    // Clearing on begin is not a user change, so it sends no EditingChanged.
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(field->storedText(), "");
    EXPECT_EQ(std::count(log.begin(), log.end(), "EditingChanged"), 0);
}

TEST_F(TextInputTest, ReturnKeyAsksThenSendsDidEndOnExitAndKeepsTheFocus) {
    auto field = addField();
    auto delegate = std::make_shared<RecordingFieldDelegate>(log);
    field->setDelegate(delegate);
    field->setReturnKeyType(ReturnKeyType::Done);
    ASSERT_TRUE(field->becomeFirstResponder());
    // The keyboard takes its return key type from the field that has focus.
    EXPECT_EQ(Keyboard::shared().returnKeyType(), ReturnKeyType::Done);
    log.clear();

    field->pressReturnKey();

    // The field stays first responder, so EditingDidEndOnExit here does not end editing.
    EXPECT_EQ(log, (Log{"field shouldReturn", "EditingDidEndOnExit"}));
    EXPECT_TRUE(field->isFirstResponder());
}

TEST_F(TextInputTest, FieldLeavingTheWindowWhileEditingHidesTheKeyboard) {
    auto field = addField();
    ASSERT_TRUE(field->becomeFirstResponder());
    log.clear();

    // Removal ends editing (the field has no delegate) and hides the keyboard.
    field->removeFromSuperview();

    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(log, (Log{"EditingDidEnd", "KeyboardWillHideNotification (0,352,320,216) -> (0,568,320,216)"}));
}

class TabletTextInputTest : public TextInputTest {
protected:
    TabletTextInputTest() : TextInputTest(tablet()) {}
    // Runs the fixture on the tablet device profile, whose screen the test shows to be 768 wide
    // and 1024 tall.
    static testing_support::TestEnvironment::Options tablet() {
        testing_support::TestEnvironment::Options options;
        options.device = DeviceProfile::tablet();
        return options;
    }
};

TEST_F(TabletTextInputTest, TabletKeyboardIsTallerAndAsWideAsTheScreen) {
    auto field = addField();
    ASSERT_TRUE(field->becomeFirstResponder());
    // 1024 - 264 = 760.
    EXPECT_EQ(log.back(), "KeyboardWillShowNotification (0,1024,768,264) -> (0,760,768,264)");
    EXPECT_EQ(Keyboard::shared().frame(), Rect(0, 760, 768, 264));
}

// --- Search bar -----------------------------------------------------------------------------------

class RecordingSearchDelegate : public SearchBarDelegate {
public:
    explicit RecordingSearchDelegate(Log& log) : log_(log) {}
    bool searchBarShouldChangeTextInRangeReplacementText(SearchBar&, std::size_t location, std::size_t length,
                                                         const std::string& text) override {
        // Always agrees, so every change that reaches the delegate is applied.
        log_.push_back("shouldChange " + rangeText(location, length, text));
        return true;
    }
    void searchBarTextDidChange(SearchBar& bar, const std::string& text) override {
        log_.push_back("didChange '" + text + "'");
        // Writes a regrouped text back, as the search screen does.
        bar.setText(text + "-");
    }
    void searchBarSearchButtonClicked(SearchBar&) override { log_.push_back("search"); }
    void searchBarCancelButtonClicked(SearchBar&) override { log_.push_back("cancel"); }
    void searchBarTextDidBeginEditing(SearchBar&) override { log_.push_back("didBegin"); }

private:
    Log& log_;
};

TEST_F(TextInputTest, SearchBarReportsOnlyUserChanges) {
    auto bar = View::make<SearchBar>(Rect(0, 20, 320, 44));
    auto delegate = std::make_shared<RecordingSearchDelegate>(log);
    bar->setDelegate(delegate);
    bar->setKeyboardType(KeyboardType::ASCIICapableNumberPad);
    // Not in a window yet: the request fails and is not remembered.
    EXPECT_FALSE(bar->becomeFirstResponder());
    window->addSubview(bar);
    // Adding the bar to the window does not retry the earlier request.
    EXPECT_FALSE(bar->isFirstResponder());
    // Set from code, so the delegate hears nothing.
    bar->setText("۱۲");
    EXPECT_TRUE(log.empty());

    // (100, 40) lies within the bar's 20..64.
    window->sendTap({100, 40});
    EXPECT_TRUE(bar->isFirstResponder());
    EXPECT_EQ(Keyboard::shared().keyboardType(), KeyboardType::ASCIICapableNumberPad);
    // The two existing units put the insertion at location 2.
    EXPECT_TRUE(bar->insertText("3"));
    // The ASCII pad has no 'x', so nothing reaches the delegate.
    EXPECT_FALSE(bar->insertText("x"));
    bar->pressReturnKey();

    EXPECT_EQ(log, (Log{"didBegin", "KeyboardWillShowNotification (0,568,320,216) -> (0,352,320,216)",
                        "shouldChange 2,0 '3'", "didChange '۱۲3'", "search"}));
    // The delegate's write-back of "-" from inside didChange is applied without a second
    // didChange.
    EXPECT_EQ(bar->text(), "۱۲3-");
}

TEST_F(TextInputTest, SearchBarCancelButtonTellsTheDelegate) {
    auto bar = View::make<SearchBar>(Rect(0, 20, 320, 44));
    auto delegate = std::make_shared<RecordingSearchDelegate>(log);
    bar->setDelegate(delegate);
    bar->setShowsCancelButton(true);
    window->addSubview(bar);
    // Layout places the cancel button, so its frame is known before the tap.
    bar->layoutIfNeeded();
    const Rect cancel = bar->cancelButton()->frameInWindow();

    window->sendTap({cancel.midX(), cancel.midY()});

    EXPECT_EQ(log, Log{"cancel"});
    // The search field ends left of the cancel button.
    EXPECT_LT(bar->searchField()->frame().maxX(), cancel.minX());
}

// --- Text view ------------------------------------------------------------------------------------

class RecordingTextViewDelegate : public TextViewDelegate {
public:
    explicit RecordingTextViewDelegate(Log& log) : log_(log) {}
    bool textViewShouldChangeTextInRangeReplacementText(TextView&, std::size_t location, std::size_t length,
                                                        const std::string& text) override {
        log_.push_back("shouldChange " + rangeText(location, length, text));
        // Refuses only "!", so a test can see that a refused change brings no didChange.
        return text != "!";
    }
    // Logs the view's text as it stands after the change.
    void textViewDidChange(TextView& view) override { log_.push_back("didChange '" + view.text() + "'"); }

private:
    Log& log_;
};

TEST_F(TextInputTest, EditableTextViewTypesThroughItsDelegate) {
    auto view = View::make<TextView>(Rect(0, 100, 320, 100));
    auto delegate = std::make_shared<RecordingTextViewDelegate>(log);
    view->setDelegate(delegate);
    view->setText("سلام");
    window->addSubview(view);

    // (50,150) lies inside the view's 100..200.
    window->sendTap({50, 150});
    ASSERT_TRUE(view->isEditing());
    log.clear();
    // Refused, so no didChange follows.
    view->insertText("!");
    // Return inserts a newline through the same question as typed text.
    view->pressReturnKey();
    // Deletes the newline just added, at 4,1.
    view->deleteBackward();

    EXPECT_EQ(log, (Log{"shouldChange 4,0 '!'", "shouldChange 4,0 '\n'", "didChange 'سلام\n'",
                        "shouldChange 4,1 ''", "didChange 'سلام'"}));
}

TEST_F(TextInputTest, ReadOnlyTextViewTakesNoFocus) {
    auto view = View::make<TextView>(Rect(0, 100, 320, 100));
    view->setEditable(false);
    view->setSelectable(false);
    window->addSubview(view);

    // A view that is neither editable nor selectable takes no focus, so not even a keyboard
    // notification is logged.
    window->sendTap({50, 150});

    EXPECT_FALSE(view->isEditing());
    EXPECT_FALSE(view->insertText("a"));
    EXPECT_TRUE(log.empty());
}

// A read-only text view (a message's panel) is read like a label: a screen's dump carries its text,
// line breaks and all, and a search for a shown text finds it.
TEST_F(TextInputTest, TextViewShowsItsTextInTheDumpAndToTheSearch) {
    auto view = View::make<TextView>(Rect(0, 100, 320, 100));
    view->setEditable(false);
    view->setText("Paid.\nAmount: 120,000");
    window->addSubview(view);

    // The dump keeps the newline as a raw character inside the quoted text.
    EXPECT_NE(dumpViewTree(*window).find("TextView (0 100 320 100) text=\"Paid.\nAmount: 120,000\""),
              std::string::npos)
        << dumpViewTree(*window);
    EXPECT_EQ(findViewShowingText("Paid.\nAmount: 120,000"), view);
    EXPECT_EQ(findViewShowingText("Paid."), nullptr) << "the whole text, as for a label";
}

// Sizing to the text keeps the width and takes the wrapped height, so a panel can grow with its text
// and a long text needs more height at a narrower width.
TEST_F(TextInputTest, TextViewSizesItselfToItsWrappedText) {
    std::string longText;
    // 80 repeats of a five-character word make 400 characters, which the test expects to wrap at
    // 200 points.
    for (int i = 0; i < 80; ++i)
        longText += "word ";
    auto view = View::make<TextView>(Rect(10, 20, 200, 30));
    view->setText("short");
    // Only the height changes; the origin and the width stay.
    view->sizeToFit();
    const double oneLine = view->frame().height();
    EXPECT_EQ(view->frame(), Rect(10, 20, 200, oneLine));
    EXPECT_GT(oneLine, 16) << "a line of text between the top and bottom insets";

    view->setText(longText);
    view->sizeToFit();
    const double wide = view->frame().height();
    EXPECT_GT(wide, 2 * oneLine);
    // After layout, the content height matches the fitted frame.
    view->layoutSubviews();
    EXPECT_EQ(view->contentSize().height, wide) << "sized to show all of its content";
    EXPECT_EQ(view->frame().width(), 200);
    // Asked at width 100, the view keeps that width and needs more height than at 200.
    EXPECT_GT(view->sizeThatFits(Size{100, 0}).height, wide);
    EXPECT_EQ(view->sizeThatFits(Size{100, 0}).width, 100);
}

} // namespace
} // namespace text_input_test
