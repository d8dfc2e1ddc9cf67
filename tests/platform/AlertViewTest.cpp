/*
 * Tests AlertView, ActionSheet and ToolkitAlertPresenter through the shared AlertQueue, on the
 * environment's run loop whose virtual time the fixture advances. Alerts show one at a time in
 * their own key window. A button takes a tap only after a guard period from showing. Delegate
 * messages, completions and the next queued alert wait for the dismissal transition unless the
 * dismissal is unanimated. RecordingAlertDelegate logs each message with its virtual time so tests
 * compare whole logs. The queue and keyboard are shared objects that the fixture resets after each
 * test.
 */
#include "platform/view/AlertView.h"
#include "platform/view/ActionSheet.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/TextField.h"
#include "platform/view/ToolkitAlertPresenter.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace alert_view_test {
namespace {

using platform::ActionSheet;
using platform::AlertQueue;
using platform::AlertView;
using platform::Application;

using Log = std::vector<std::string>;

class AlertViewTest : public ::testing::Test {
protected:
    // AlertQueue and Keyboard are shared across tests, so resetting them here keeps an alert or a
    // raised keyboard from one test out of the next.
    ~AlertViewTest() override {
        AlertQueue::resetShared();
        platform::Keyboard::resetShared();
    }

    void advance(double seconds) { env.runLoop().advance(platform::seconds(seconds)); }
    // Virtual milliseconds since the test began, so logs show when each message came.
    std::string at() {
        const auto elapsed = env.runLoop().now() - start;
        // For example, 500 ms after start this gives " @500", the suffix the expected logs use.
        return " @" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }
    // The application's own window, key and visible, with a plain root screen.
    std::shared_ptr<platform::Window> showMainWindow() {
        auto window = platform::Window::create(Application::screenBounds());
        window->setRootViewController(platform::ViewController::make());
        window->makeKeyAndVisible();
        return window;
    }
    std::string visibleTitle() const {
        auto shown = AlertQueue::shared().visibleAlert();
        return shown ? shown->title : "<none>";
    }
    std::vector<std::string> pendingTitles() const {
        std::vector<std::string> titles;
        for (const auto& summary : AlertQueue::shared().pending())
            titles.push_back(summary.title);
        return titles;
    }

    testing_support::TestEnvironment env;
    // Initialised from env, which is declared above. Tests that restart their timeline move it
    // forward.
    platform::TimePoint start = env.runLoop().now();
    Log log;
};

class RecordingAlertDelegate : public platform::AlertViewDelegate {
public:
    // Writes into the fixture's log and takes its time suffix from at(), so delegate entries and
    // completion entries share one timeline.
    RecordingAlertDelegate(Log& log, std::function<std::string()> at) : log_(log), at_(std::move(at)) {}
    void alertViewClickedButtonAtIndex(AlertView& alert, int index) override {
        log_.push_back("clicked " + std::to_string(index) + at_());
        if (onClicked)
            onClicked(alert);
    }
    void alertViewCancel(AlertView&) override { log_.push_back("cancel" + at_()); }
    void willPresentAlertView(AlertView&) override { log_.push_back("willPresent" + at_()); }
    void didPresentAlertView(AlertView&) override { log_.push_back("didPresent" + at_()); }
    void alertViewWillDismissWithButtonIndex(AlertView& alert, int index) override {
        // Appends " visible" while the alert is still on screen, which shows that willDismiss
        // comes before it goes and didDismiss after.
        log_.push_back("willDismiss " + std::to_string(index) + at_() +
                       (alert.isVisible() ? " visible" : ""));
    }
    void alertViewDidDismissWithButtonIndex(AlertView& alert, int index) override {
        log_.push_back("didDismiss " + std::to_string(index) + at_() + (alert.isVisible() ? " visible" : ""));
    }

    // Runs after the click is logged, letting a case act from inside the delegate message.
    std::function<void(AlertView&)> onClicked;

private:
    Log& log_;
    std::function<std::string()> at_;
};

TEST_F(AlertViewTest, AlertsShownTogetherAppearOneAtATimeInOrder) {
    auto main = showMainWindow();
    for (const char* title : {"A", "B", "C"})
        AlertView::create(title, "message", nullptr, "OK")->show();

    for (const std::string title : {"A", "B", "C"}) {
        SCOPED_TRACE(title);
        ASSERT_EQ(visibleTitle(), title);
        auto window = AlertQueue::shared().visibleWindow();
        // Each alert gets a window that is key and frontmost among the application's windows.
        EXPECT_TRUE(window->isKeyWindow());
        EXPECT_EQ(Application::shared().windows().back(), window);

        advance(platform::kAlertTapGuardDuration);
        ASSERT_TRUE(AlertQueue::shared().tapButtonAtIndex(0));
        // Still on screen while it fades; the next one waits for the end of the transition.
        advance(platform::kAlertTransitionDuration / 2);
        EXPECT_EQ(visibleTitle(), title);
        // The tap sets dismissing, and a second tap during the fade is refused.
        EXPECT_TRUE(AlertQueue::shared().visibleAlert()->dismissing);
        EXPECT_FALSE(AlertQueue::shared().tapButtonAtIndex(0));
        advance(platform::kAlertTransitionDuration / 2);
    }
    EXPECT_EQ(visibleTitle(), "<none>");
    EXPECT_TRUE(AlertQueue::shared().pending().empty());
    // With the last alert gone, key status returns to the main window and no alert window is left.
    EXPECT_TRUE(main->isKeyWindow());
    EXPECT_EQ(Application::shared().windows(), std::vector{main});
}

TEST_F(AlertViewTest, AWaitingAlertDismissedByCodeNeverShows) {
    auto a = AlertView::create("A", "", nullptr, "OK");
    auto b = AlertView::create("B", "", nullptr, "OK");
    auto c = AlertView::create("C", "", nullptr, "OK");
    int bAnswered = -1;
    b->setCompletion([&](int index) { bAnswered = index; });
    a->show();
    b->show();
    c->show();
    // Only the first alert shown is visible; the rest wait in the order they were shown.
    EXPECT_EQ(pendingTitles(), (std::vector<std::string>{"B", "C"}));

    // B is only pending, so dismissing it runs its completion at once with the given index and
    // removes it from the queue. It is never put on screen.
    b->dismissWithClickedButtonIndex(0, true);
    EXPECT_EQ(bAnswered, 0);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(pendingTitles(), std::vector<std::string>{"C"});

    // The dismissal is not animated, so the next pending alert becomes visible without any time
    // passing.
    a->dismissWithClickedButtonIndex(0, false);
    EXPECT_EQ(visibleTitle(), "C");
}

// What the delegate hears, and when, for each way an alert goes away.
TEST_F(AlertViewTest, DelegateHearsClickedThenWillDismissThenDidDismissAfterTheTransition) {
    struct Case {
        const char* name;
        std::function<void(AlertView&, RecordingAlertDelegate&)> act;
        Log expected;
    };
    // In each case willPresent comes at 0, didPresent at 200 ms, and the act at 500 ms, once the
    // tap guard is over. An animated dismissal ends 200 ms later and one without animation at
    // once, and completion always follows didDismiss. A system cancel logs cancel, then reports
    // the cancel button's index 0 with no animation.
    const std::vector<Case> cases = {
        {"tap",
         [](AlertView&, RecordingAlertDelegate&) { AlertQueue::shared().tapButtonAtIndex(1); },
         {"clicked 1 @500", "willDismiss 1 @500 visible", "didDismiss 1 @700", "completion 1 @700"}},
        {"dismissed by code, animated",
         [](AlertView& alert, RecordingAlertDelegate&) { alert.dismissWithClickedButtonIndex(1, true); },
         {"willDismiss 1 @500 visible", "didDismiss 1 @700", "completion 1 @700"}},
        {"dismissed by code at once",
         [](AlertView& alert, RecordingAlertDelegate&) { alert.dismissWithClickedButtonIndex(0, false); },
         {"willDismiss 0 @500 visible", "didDismiss 0 @500", "completion 0 @500"}},
        {"dismissed by the clicked message itself",
         [](AlertView&, RecordingAlertDelegate& delegate) {
             // Dismissing from inside the click message still yields one willDismiss and one
             // didDismiss, the same log as a plain tap.
             delegate.onClicked = [](AlertView& alert) { alert.dismissWithClickedButtonIndex(1, true); };
             AlertQueue::shared().tapButtonAtIndex(1);
         },
         {"clicked 1 @500", "willDismiss 1 @500 visible", "didDismiss 1 @700", "completion 1 @700"}},
        {"cancelled by the system",
         [](AlertView&, RecordingAlertDelegate&) { AlertQueue::shared().cancelVisible(); },
         {"cancel @500", "willDismiss 0 @500 visible", "didDismiss 0 @500", "completion 0 @500"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty queue, an empty log and a new time origin, so its
        // expected times count from its own show.
        AlertQueue::resetShared();
        log.clear();
        start = env.runLoop().now();
        auto delegate = std::make_shared<RecordingAlertDelegate>(log, [this] { return at(); });
        auto alert = AlertView::create("Title", "Message", delegate, "Cancel", {"OK"});
        alert->setCompletion(
            [this](int index) { log.push_back("completion " + std::to_string(index) + at()); });

        alert->show();
        EXPECT_EQ(log, Log{"willPresent @0"});
        advance(platform::kAlertTransitionDuration);
        EXPECT_EQ(log, (Log{"willPresent @0", "didPresent @200"}));
        // Brings the clock to 500 ms, the end of the tap guard, so the act is accepted. The log is
        // then cleared so it holds only the act's messages.
        advance(platform::kAlertTapGuardDuration - platform::kAlertTransitionDuration);
        log.clear();

        c.act(*alert, *delegate);
        // A full second outlasts any transition, so every pending message has arrived.
        advance(1);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(AlertQueue::shared().visibleAlert());
    }
}

TEST_F(AlertViewTest, NothingBelowTheAlertNorBesideItsButtonsTakesATap) {
    auto main = showMainWindow();
    int screenTaps = 0;
    auto screenButton = platform::Button::buttonWithType(platform::ButtonType::System);
    // Places a screen button under (60, 30), one of the tap points below.
    screenButton->setFrame(platform::Rect(10, 10, 100, 40));
    screenButton->addTarget([&](platform::Control&) { ++screenTaps; }, platform::ControlEventTouchUpInside);
    main->rootViewController()->view()->addSubview(screenButton);

    auto delegate = std::make_shared<RecordingAlertDelegate>(log, [this] { return at(); });
    auto alert = AlertView::create("Title", "Message", delegate, "Cancel", {"OK"});
    alert->show();
    advance(platform::kAlertTapGuardDuration);
    log.clear();

    const auto titleFrame = alert->titleLabel()->frameInWindow();
    // A point on the screen button, one near the bottom edge, and the middle of the alert's title.
    // Each must be hit-tested into the alert's window.
    for (platform::Point point : {platform::Point{60, 30}, platform::Point{5, 560},
                                  platform::Point{titleFrame.midX(), titleFrame.midY()}}) {
        auto hit = Application::shared().sendTap(point);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->window(), AlertQueue::shared().visibleWindow());
    }
    // No tap reached the screen button or the delegate, and the alert stays up.
    EXPECT_EQ(screenTaps, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(visibleTitle(), "Title");

    // Also while the alert fades out.
    ASSERT_TRUE(AlertQueue::shared().tapButtonAtIndex(0));
    // The button tap above started the fade, and a tap on the screen button during it is still
    // swallowed.
    Application::shared().sendTap({60, 30});
    EXPECT_EQ(screenTaps, 0);

    advance(platform::kAlertTransitionDuration);
    Application::shared().sendTap({60, 30});
    // After the transition the alert window is gone, so the same point now reaches the screen
    // button.
    EXPECT_EQ(screenTaps, 1);
}

// A tap that comes within half a second of an alert coming up was meant for what was there before
// (the second click of a double click on the button that brought it up, however fast the answer came):
// the alert's window swallows it, while the alert appears and after, and neither the alert nor the
// screen below hears of it. From then on its buttons answer.
TEST_F(AlertViewTest, ATapSoonAfterTheAlertCameUpReachesNothing) {
    auto main = showMainWindow();
    int screenTaps = 0;
    auto screenButton = platform::Button::buttonWithType(platform::ButtonType::System);
    // Covers the whole screen, so any tap that got past the alert would be counted.
    screenButton->setFrame(Application::screenBounds());
    screenButton->addTarget([&](platform::Control&) { ++screenTaps; }, platform::ControlEventTouchUpInside);
    main->rootViewController()->view()->addSubview(screenButton);
    auto delegate = std::make_shared<RecordingAlertDelegate>(log, [this] { return at(); });
    AlertView::create("Title", "Message", delegate, "Cancel", {"OK"})->show();

    // At 0, 0.1, 0.2 (appeared), 0.4 and 0.49 s.
    for (const double late : {0.0, 0.1, 0.1, 0.2, 0.09}) {
        // The cumulative times are 0, 0.1, 0.2, 0.4 and 0.49 s, and at each one a tap on either
        // button is refused.
        advance(late);
        EXPECT_FALSE(AlertQueue::shared().tapButtonAtIndex(1)) << at();
        EXPECT_FALSE(AlertQueue::shared().tapButtonAtIndex(0)) << at();
    }
    EXPECT_EQ(log, (Log{"willPresent @0", "didPresent @200"}));
    EXPECT_EQ(screenTaps, 0);
    EXPECT_EQ(visibleTitle(), "Title");

    // The clock reaches 0.5 s, the end of the guard, and the tap is taken.
    advance(0.01);
    ASSERT_TRUE(AlertQueue::shared().tapButtonAtIndex(1));
    EXPECT_EQ(log,
              (Log{"willPresent @0", "didPresent @200", "clicked 1 @500", "willDismiss 1 @500 visible"}));
}

TEST_F(AlertViewTest, TextInputStylesGiveTheirFieldsAndTheFirstTakesTheKeyboard) {
    using platform::AlertViewStyle;
    struct Case {
        AlertViewStyle style;
        std::vector<bool> secure;
    };
    for (const auto& c : std::vector<Case>{{AlertViewStyle::Default, {}},
                                           {AlertViewStyle::SecureTextInput, {true}},
                                           {AlertViewStyle::PlainTextInput, {false}},
                                           {AlertViewStyle::LoginAndPasswordInput, {false, true}}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        auto alert = AlertView::create("Title", "", nullptr, "OK");
        alert->setAlertViewStyle(c.style);
        std::vector<bool> secure;
        // textFieldAtIndex returns null past the last field, which ends the loop, so the flags
        // list each field's secure entry in order. Default has no field, and LoginAndPasswordInput
        // has a plain field then a secure one.
        for (int i = 0; alert->textFieldAtIndex(i); ++i)
            secure.push_back(alert->textFieldAtIndex(i)->isSecureTextEntry());
        EXPECT_EQ(secure, c.secure);
        EXPECT_FALSE(alert->textFieldAtIndex(-1));
    }

    auto delegate = std::make_shared<RecordingAlertDelegate>(log, [this] { return at(); });
    auto alert = AlertView::create("Password", "", delegate, "Cancel", {"OK"});
    alert->setAlertViewStyle(AlertViewStyle::SecureTextInput);
    delegate->onClicked = [this](AlertView& shown) {
        log.push_back("typed " + shown.textFieldAtIndex(0)->text());
    };
    alert->show();

    auto field = alert->textFieldAtIndex(0);
    // Showing an alert with a field makes that field first responder, and the keyboard comes up.
    EXPECT_TRUE(field->isFirstResponder());
    ASSERT_TRUE(platform::Keyboard::shared().isShown());
    // The alert lies wholly above the keyboard.
    EXPECT_LE(alert->frameInWindow().maxY(), platform::Keyboard::shared().frame().minY());
    // Typed before the guard ends, and the field still takes the text.
    field->insertText("1234");

    advance(platform::kAlertTapGuardDuration);
    ASSERT_TRUE(AlertQueue::shared().tapButtonAtIndex(1));
    // The tap takes the keyboard down at once.
    EXPECT_FALSE(platform::Keyboard::shared().isShown());
    // The click message reads the field before willDismiss, so the typed text is still there.
    EXPECT_EQ(log, (Log{"willPresent @0", "didPresent @200", "clicked 1 @500", "typed 1234",
                        "willDismiss 1 @500 visible"}));
}

class RestylingSheetDelegate : public platform::ActionSheetDelegate {
public:
    void willPresentActionSheet(ActionSheet& sheet) override {
        // Walks the sheet's direct subviews in order. Labels get a 15-point font and are counted.
        // Button titles get a 13-point font and 20 more points of height, and their text is
        // recorded.
        for (const auto& view : sheet.subviews()) {
            if (auto label = std::dynamic_pointer_cast<platform::Label>(view)) {
                label->setFont(platform::Font::fontWithNameSize("BHoma", 15));
                ++labels;
            } else if (auto button = std::dynamic_pointer_cast<platform::Button>(view)) {
                auto title = button->titleLabel();
                title->setFont(platform::Font::fontWithNameSize("BHoma", 13));
                auto frame = title->frame();
                frame.size.height += 20;
                title->setFrame(frame);
                titles.push_back(title->text());
            }
        }
    }
    void actionSheetClickedButtonAtIndex(ActionSheet&, int index) override { clicked.push_back(index); }

    int labels = 0;
    std::vector<std::string> titles;
    std::vector<int> clicked;
};

TEST_F(AlertViewTest, ActionSheetNumbersDestructiveThenOthersThenCancel) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ActionSheet>()> make;
        std::vector<std::string> titles;
        int cancel;
        int destructive;
    };
    // An empty title means no such button and leaves its index at -1. The destructive button comes
    // first, then the others in order, then Cancel.
    const std::vector<Case> cases = {
        {"four others and cancel",
         [] {
             return ActionSheet::create("", nullptr, "Cancel", "", {"a", "b", "c", "d"});
         },
         {"a", "b", "c", "d", "Cancel"},
         4,
         -1},
        {"destructive first",
         [] {
             return ActionSheet::create("T", nullptr, "Cancel", "Delete", {"a", "b"});
         },
         {"Delete", "a", "b", "Cancel"},
         3,
         0},
        {"no cancel", [] { return ActionSheet::create("T", nullptr, "", "", {"a"}); }, {"a"}, -1, -1},
        {"buttons added, the last made cancel",
         [] {
             auto sheet = ActionSheet::create("", nullptr, "", "");
             // addButtonWithTitle returns the new index, so each pass moves the cancel index, and
             // the last value, 2, stands.
             for (const char* title : {"x", "y", "Cancel"})
                 sheet->setCancelButtonIndex(sheet->addButtonWithTitle(title));
             return sheet;
         },
         {"x", "y", "Cancel"},
         2,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sheet = c.make();
        ASSERT_EQ(sheet->numberOfButtons(), static_cast<int>(c.titles.size()));
        for (int i = 0; i < sheet->numberOfButtons(); ++i)
            EXPECT_EQ(sheet->buttonTitleAtIndex(i), c.titles[static_cast<std::size_t>(i)]);
        // Titles outside 0 to numberOfButtons - 1 come back as empty strings.
        EXPECT_EQ(sheet->buttonTitleAtIndex(sheet->numberOfButtons()), "");
        EXPECT_EQ(sheet->buttonTitleAtIndex(-1), "");
        EXPECT_EQ(sheet->cancelButtonIndex(), c.cancel);
        EXPECT_EQ(sheet->destructiveButtonIndex(), c.destructive);
    }
}

TEST_F(AlertViewTest, ActionSheetIsRestyledBeforeItAppearsAndReportsTheTappedIndex) {
    auto main = showMainWindow();
    auto delegate = std::make_shared<RestylingSheetDelegate>();
    auto sheet = ActionSheet::create("", delegate, "Cancel", "", {"a", "b", "c", "d"});
    sheet->showInView(main->rootViewController()->view());

    // willPresentActionSheet ran before showInView returned. It saw one label and the five buttons
    // in layout order.
    EXPECT_EQ(delegate->labels, 1);
    EXPECT_EQ(delegate->titles, (std::vector<std::string>{"a", "b", "c", "d", "Cancel"}));
    const auto cancel = sheet->buttonAtIndex(4);
    EXPECT_EQ(cancel->titleLabel()->font(), platform::Font::fontWithNameSize("BHoma", 13));
    // Every other button ends above where Cancel begins.
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(sheet->buttonAtIndex(i)->frame().maxY(), cancel->frame().minY()) << "cancel at the bottom";
    EXPECT_EQ(sheet->window(), AlertQueue::shared().visibleWindow());

    advance(platform::kAlertTapGuardDuration);
    ASSERT_TRUE(AlertQueue::shared().tapButtonAtIndex(2));
    // Index 4 is refused because the sheet is already dismissing after the first tap.
    ASSERT_FALSE(AlertQueue::shared().tapButtonAtIndex(4));
    EXPECT_EQ(delegate->clicked, std::vector<int>{2});
}

// A screen that is also its own alert delegate, counting clicks.
class RootScreen : public platform::ViewController, public platform::AlertViewDelegate {
public:
    void alertViewClickedButtonAtIndex(AlertView&, int) override { ++clicks; }
    int clicks = 0;
};

TEST_F(AlertViewTest, AnAlertOutlivesTheRootItWasShownOver) {
    auto main = showMainWindow();
    auto oldRoot = platform::ViewController::make<RootScreen>();
    std::weak_ptr<RootScreen> weakOldRoot = oldRoot;
    main->setRootViewController(oldRoot);
    int answered = -1;
    auto alert = AlertView::create("Title", "", oldRoot, "OK");
    alert->setCompletion([&](int index) { answered = index; });
    alert->show();
    alert.reset();
    // Drops the test's own references to the alert and the old root.
    oldRoot.reset();

    // Replacing the root frees the old one while its alert is still up, so neither the alert nor
    // the queue keeps the delegate alive.
    main->setRootViewController(platform::ViewController::make());
    EXPECT_TRUE(weakOldRoot.expired());
    EXPECT_EQ(visibleTitle(), "Title");

    // The delegate is gone: the tap reaches nothing of it and the alert still goes away.
    advance(platform::kAlertTapGuardDuration);
    ASSERT_TRUE(AlertQueue::shared().tapButtonAtIndex(0));
    advance(platform::kAlertTransitionDuration);
    // The completion still runs with the tapped index.
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(visibleTitle(), "<none>");
}

TEST_F(AlertViewTest, AnAlertDroppedRightAfterShowStillShowsAndReports) {
    auto delegate = std::make_shared<RecordingAlertDelegate>(log, [this] { return at(); });
    std::weak_ptr<AlertView> weak;
    {
        auto alert = AlertView::create("Title", "Message", delegate, "Cancel", {"OK"});
        weak = alert;
        alert->show();
    }
    // The queue keeps the alert alive while it is shown.
    ASSERT_FALSE(weak.expired());
    ASSERT_EQ(visibleTitle(), "Title");

    advance(platform::kAlertTapGuardDuration);
    ASSERT_TRUE(AlertQueue::shared().tapButtonAtIndex(1));
    advance(platform::kAlertTransitionDuration);
    EXPECT_EQ(log, (Log{"willPresent @0", "didPresent @200", "clicked 1 @500", "willDismiss 1 @500 visible",
                        "didDismiss 1 @700"}));
    EXPECT_TRUE(weak.expired()) << "the queue lets go once the alert is dismissed";
}

// Laying a text out costs more than its length, so an alert measures and draws only the head of its message
// that it has room for, however long the message: the alert looks as it would with the whole message, and
// a short message is laid out whole.
TEST_F(AlertViewTest, AnAlertLaysOutNoMoreOfItsMessageThanItCanShow) {
    auto main = showMainWindow();
    std::string words;
    // About 1 MiB of repeated words, which tests the cut on text with spaces as well as on the
    // unbroken runs of x.
    while (words.size() < (1 << 20))
        words += "refused ";
    struct Laid {
        std::string measured;
        platform::Rect frame;
        platform::Rect messageFrame;
    };
    // With a text field the keyboard comes up and the alert has less room.
    const auto layOut = [&](const std::string& message, bool withField) {
        auto alert = AlertView::create("Title", message, nullptr, "OK");
        if (withField)
            alert->setAlertViewStyle(platform::AlertViewStyle::PlainTextInput);
        alert->show();
        EXPECT_EQ(alert->message(), message) << "the message stays as given";
        // Reads the laid-out label text and both frames before dismissing.
        Laid laid{alert->messageLabel()->text(), alert->frame(), alert->messageLabel()->frame()};
        alert->dismissWithClickedButtonIndex(0, false);
        // Dismissed at once, then time is advanced so the queue is empty before the next call.
        advance(platform::kAlertTransitionDuration);
        return laid;
    };
    // 64 KiB and 1 MiB of one letter, plus the word text, each laid out with and without a field.
    for (const std::string& message : {std::string(64 << 10, 'x'), std::string(1 << 20, 'x'), words}) {
        for (const bool withField : {false, true}) {
            const Laid whole = layOut(message, withField);
            // The label holds a head of the message, not some other text.
            EXPECT_TRUE(message.starts_with(whole.measured));
            EXPECT_LT(whole.measured.size(), 10'000u) << "more than a phone's alert can hold";
            // Laying out just that head again must give the same text and the same frames, so
            // cutting the message changes nothing on screen.
            const Laid head = layOut(whole.measured, withField);
            EXPECT_EQ(head.measured, whole.measured);
            EXPECT_EQ(head.frame, whole.frame);
            EXPECT_EQ(head.messageFrame, whole.messageFrame);
        }
    }
    const std::string shortMessage(400, 'x');
    // 400 characters fit, so the label holds the whole message.
    EXPECT_EQ(layOut(shortMessage, false).measured, shortMessage);
}

TEST_F(AlertViewTest, ToolkitPresenterShowsTheCoreAlertWithTheFirstButtonAsCancel) {
    std::vector<std::size_t> answers;
    platform::ToolkitAlertPresenter presenter;
    // Presents a title, a message, three button titles and an answer callback that records the
    // index.
    presenter.present(
        {"Title", "Message", {"Cancel", "OK", "Later"}, [&](std::size_t i) { answers.push_back(i); }});

    auto shown = AlertQueue::shared().visibleAlert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->message, "Message");
    EXPECT_EQ(shown->buttonTitles, (std::vector<std::string>{"Cancel", "OK", "Later"}));
    // The first title becomes the cancel button at index 0 and keeps its place in the list.
    EXPECT_EQ(shown->cancelButtonIndex, 0);

    advance(platform::kAlertTapGuardDuration);
    ASSERT_TRUE(AlertQueue::shared().tapButtonAtIndex(2));
    // The answer comes only after the transition, carrying the tapped index 2.
    EXPECT_TRUE(answers.empty());
    advance(platform::kAlertTransitionDuration);
    EXPECT_EQ(answers, std::vector<std::size_t>{2});
}

} // namespace
} // namespace alert_view_test
