// A reply that came live from the local HTTPS test bank is read again in the inbox: the panel shows
// the same text, and reading it asks the bank nothing.
#include "core/BKUtility.h"
#include "core/model/Message.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "settings_info/BKExchangeRateService.h"
#include "settings_info/BKMessageViewController.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingDelegate.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/InboxReadingPanel.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gtest/gtest.h>

namespace inbox_end_to_end_test {
namespace {

using RatesReceiver = testing_support::RecordingDelegateOf<BKExchangeRateServiceDelegate>;

// Needs nothing beyond the logged-in fixture.
class InboxEndToEndTest : public SaraLoggedInTest {};

TEST_F(InboxEndToEndTest, ALiveReplyIsReadAgainFromTheInboxWithoutAskingTheBank) {
    ASSERT_FALSE(driver.visibleAlert());

    // The receiver records each delegate callback as text, which sendAndAwaitOutcome returns once
    // the service answers.
    auto receiver = std::make_shared<RatesReceiver>();
    auto rates = BKExchangeRateService::create();
    rates->setDelegate(receiver);
    rates->setExchangeCode("EUR");
    const std::string heard = testing_support::sendAndAwaitOutcome(env, *rates, *receiver);
    // The recorded line is the callback's name followed by ": " and the reply; stripping this
    // prefix from "exchangeRateServiceSeccessWithString: X" leaves "X".
    const std::string prefix = "exchangeRateServiceSeccessWithString: ";
    ASSERT_TRUE(heard.starts_with(prefix)) << heard;
    const std::string liveText = heard.substr(prefix.size());
    // A non-empty live text keeps the later comparison from passing on an empty panel body.
    ASSERT_FALSE(liveText.empty());
    // Snapshot taken after the live reply, so any request made by opening or reading the inbox
    // would raise the count.
    const auto asked = bank.bank().requests().size();

    driver.tapText("Inbox");
    driver.advance(1.0 + platform::kPushTransitionDuration);
    auto inbox = std::dynamic_pointer_cast<BKMessageViewController>(driver.visibleScreen());
    ASSERT_TRUE(inbox) << ::testing::PrintToString(driver.navigationStack());
    ASSERT_FALSE(inbox->allMessages().empty());
    EXPECT_EQ(inbox->allMessages().front()->classname(), "BKExchangeRateService") << "the newest reply first";

    driver.tapRow(inbox->tableView(), {0, 0});
    // panelText gives "<no panel>" or "<no text>" when nothing is shown, which cannot equal the
    // live reply.
    EXPECT_EQ(inbox_reading::panelText(*inbox), liveText);
    EXPECT_EQ(bank.bank().requests().size(), asked) << "reading again asks the bank nothing";
}

} // namespace
} // namespace inbox_end_to_end_test
