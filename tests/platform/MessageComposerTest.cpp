/*
 * Tests a message compose controller presented by a screen that is also its delegate and dismisses
 * it when told the result. compose shows the screen, configures and presents a composer, then
 * waits out the modal transition so its labels and buttons can be found and tapped. Send appends
 * one length-prefixed record to an outbox file under the data folder, while Cancel writes nothing.
 * Results are compared as integers, with 0 for cancelled, 1 for sent and 2 for failed, as the
 * expectations below show. A recording double replaces real composers while it is alive.
 */
#include "platform/foundation/DataFolder.h"
#include "platform/foundation/InterfaceLanguage.h"
#include "platform/services/MessageComposeViewController.h"
#include "platform/services/SmsOutbox.h"
#include "platform/view/Label.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace message_composer_test {
namespace {

using namespace platform;
namespace fs = std::filesystem;

// Reads the whole file byte for byte. A missing file gives an empty string, because the stream
// fails and both iterators compare equal.
std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only the permission bits are kept. A failed stat gives 0, so a missing path fails the mode
// checks instead of reading garbage.
unsigned modeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? (status.st_mode & 0777u) : 0u;
}

// The presenting screen: records each result and dismisses the composer, as screens do.
class ComposingScreen : public ViewController, public MessageComposeViewControllerDelegate {
public:
    std::string className() const override { return "ComposingScreen"; }
    void messageComposeViewControllerDidFinishWithResult(MessageComposeViewController& controller,
                                                         MessageComposeResult result) override {
        // Stored as integers so tests can compare against plain literal vectors.
        results.push_back(static_cast<int>(result));
        if (dismisses)
            controller.dismissViewControllerAnimated(true);
    }
    std::vector<int> results;
    // Set to false to keep the composer presented after it finishes, so a test can check that
    // finishing once is enough.
    bool dismisses = true;
};

class MessageComposerTest : public ::testing::Test {
protected:
    std::shared_ptr<MessageComposeViewController> compose(std::vector<std::string> recipients,
                                                          std::string body) {
        // The screen must be on screen before it can present anything.
        driver.showScreen(screen, false);
        auto composer = MessageComposeViewController::create();
        // The delegate is set before presenting, so no result can come before it is attached.
        composer->setMessageComposeDelegate(screen);
        composer->setRecipients(std::move(recipients));
        composer->setBody(std::move(body));
        screen->presentViewController(composer, true);
        // Advancing past the transition puts the composer's text on screen for findText and
        // tapText.
        driver.advance(kModalTransitionDuration);
        return composer;
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<ComposingScreen> screen = ViewController::make<ComposingScreen>();
};

TEST_F(MessageComposerTest, EachSendAppendsOneRecordToThePrivateOutboxAndReportsSent) {
    EXPECT_TRUE(MessageComposeViewController::canSendText());
    // Body-Length 37 counts "Transfer of 1,000 done." (23 characters), a newline, "----", a
    // newline and "Trace 42": 23 + 1 + 4 + 1 + 8 = 37.
    compose({}, "Transfer of 1,000 done.\n----\nTrace 42");
    driver.tapText("Send");
    driver.advance(kModalTransitionDuration);
    // Recipients are joined with ", " on the To line. With none, the line is just "To: ".
    compose({"09121234567", "09351234567"}, "second");
    driver.tapText("Send");
    driver.advance(kModalTransitionDuration);

    EXPECT_EQ(screen->results, (std::vector<int>{1, 1}));
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "the delegate dismissed it";
    const auto outbox = DataFolder::root() / "Outbox" / "sms.txt";
    // The outbox lives at Outbox/sms.txt under the data folder root.
    EXPECT_EQ(smsOutboxFile(), outbox);
    // The length keeps a body that holds the separator line from splitting the record.
    EXPECT_EQ(contentsOf(outbox), "To: \nBody-Length: 37\nTransfer of 1,000 done.\n----\nTrace 42\n----\n"
                                  "To: 09121234567, 09351234567\nBody-Length: 6\nsecond\n----\n");
    // The file is owner read/write only and its folder is owner-only.
    EXPECT_EQ(modeOf(outbox), 0600u);
    EXPECT_EQ(modeOf(outbox.parent_path()), 0700u);
}

// The composer speaks the application's language and sets its text from that language's side.
TEST_F(MessageComposerTest, TheComposerSpeaksTheInterfaceLanguage) {
    struct Case {
        std::string language, to, send, cancel;
        TextAlignment alignment;
    };
    // Right alignment for the Persian interface and left for English.
    for (const auto& c : {Case{"fa", "به: 09121234567", "ارسال", "انصراف", TextAlignment::Right},
                          Case{"en", "To: 09121234567", "Send", "Cancel", TextAlignment::Left}}) {
        SCOPED_TRACE(c.language);
        setInterfaceLanguage(c.language);
        // The body is in the same script in both cases, so any change in alignment comes from the
        // interface language and not from the text.
        compose({"09121234567"}, "رسید انتقال");
        const auto to = std::dynamic_pointer_cast<Label>(driver.findText(c.to));
        const auto body = std::dynamic_pointer_cast<Label>(driver.findText("رسید انتقال"));
        ASSERT_TRUE(to && body);
        EXPECT_EQ(to->textAlignment(), c.alignment);
        EXPECT_EQ(body->textAlignment(), c.alignment);
        EXPECT_TRUE(driver.findText(c.send));
        driver.tapText(c.cancel);
        driver.advance(kModalTransitionDuration);
    }
    EXPECT_EQ(screen->results, (std::vector<int>{0, 0}));
}

TEST_F(MessageComposerTest, CancelReportsCancelledAndSendsNothing) {
    compose({"0912", "0935"}, "body");
    EXPECT_TRUE(driver.findText("To: 0912, 0935"));
    EXPECT_TRUE(driver.findText("body"));
    driver.tapText("Cancel");
    // The result is reported at the tap itself, with no transition advanced first.
    EXPECT_EQ(screen->results, (std::vector<int>{0}));
    // No outbox file is created at all.
    EXPECT_FALSE(fs::exists(smsOutboxFile()));
}

TEST_F(MessageComposerTest, AnOutboxThatCannotBeWrittenReportsFailed) {
    // A regular file named Outbox stands where the folder has to be made, so the write fails and
    // the result is 2.
    std::ofstream(DataFolder::root() / "Outbox") << "a file where the folder goes";
    compose({}, "body");
    driver.tapText("Send");
    EXPECT_EQ(screen->results, (std::vector<int>{2}));
}

TEST_F(MessageComposerTest, TheComposerStaysUntilItsDelegateDismissesItAndFinishesOnce) {
    screen->dismisses = false;
    auto composer = compose({}, "body");
    driver.tapText("Send");
    // After the first Send reports, a second Send and a Cancel report nothing more, while the
    // undismissed composer stays up.
    driver.tapText("Send");
    driver.tapText("Cancel");
    driver.advance(kModalTransitionDuration);
    EXPECT_EQ(screen->results, (std::vector<int>{1}));
    EXPECT_EQ(screen->presentedViewController(), composer);
    const auto outbox = contentsOf(smsOutboxFile());
    // One record here has four lines: To, Body-Length, body and the separator.
    EXPECT_EQ(std::count(outbox.begin(), outbox.end(), '\n'), 4) << "one record";
}

TEST_F(MessageComposerTest, TheDoubleRecordsRecipientsAndBodyAndFinishesAsTheTestChooses) {
    for (const auto result :
         {MessageComposeResult::Cancelled, MessageComposeResult::Sent, MessageComposeResult::Failed}) {
        SCOPED_TRACE(static_cast<int>(result));
        screen->results.clear();
        // Made inside the loop so each pass starts with no recorded composers and the double goes
        // away at the end of the pass.
        testing_support::RecordingMessageComposers composers;
        compose({"0912"}, "the receipt");
        ASSERT_EQ(composers.composers().size(), 1u);
        EXPECT_EQ(composers.last()->recipients(), (std::vector<std::string>{"0912"}));
        EXPECT_EQ(composers.last()->body(), "the receipt");
        // Finishing through the double hands the chosen result to the delegate, which dismisses as
        // usual.
        composers.finish(result);
        driver.advance(kModalTransitionDuration);
        EXPECT_EQ(screen->results, (std::vector<int>{static_cast<int>(result)}));
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    }
    EXPECT_FALSE(fs::exists(smsOutboxFile())) << "the double writes nothing";
}

} // namespace
} // namespace message_composer_test
