// A returning customer pays an organisation against the local HTTPS test bank: the form (pushed by
// the test, since no menu leads to it) takes the identifiers of the city library's membership and her
// card, each typed through the saved-entry list its first tap opens; the confirmation repeats what the
// bank found, her card's second password pays it, and the receipt shows the payment and shares a picture
// of itself. Her account pays the amount, and the same payment asked for again is refused over the form,
// which keeps what she typed.
#include "core/BKLocalization.h"
#include "payments/BKSpecialBillPaymentViewController.h"
#include "payments/BKSpecialPaymentReceiptViewController.h"
#include "payments/BKSpecialPaymentStep2ViewController.h"
#include "platform/foundation/TextDirection.h"
#include "platform/render/JpegCodec.h"
#include "platform/services/ActivityViewController.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingShareSheets.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace organisation_payment_end_to_end_test {
namespace {

using testing_support::typeKeyByKey;

using Form = BKSpecialBillPaymentViewController;
using Confirmation = BKSpecialPaymentStep2ViewController;
using Receipt = BKSpecialPaymentReceiptViewController;

constexpr const char* kSaraCard = "6045551012345670";
constexpr const char* kSaraCardSecondPassword = "84625";
constexpr const char* kSaraRial = "0100123456000";
// The library's membership in the bank's data set: 1,250,000 rials, its note ending in an emoji.
constexpr const char* kServiceID = "200300400";
constexpr const char* kSettlementID = "987654321";
constexpr std::int64_t kAmount = 1250000;

class OrganisationPaymentEndToEndTest : public SaraLoggedInTest {
protected:
    // Waits for the bank's answer to a send: another screen on top, or an alert.
    void waitForTheBank(const platform::ViewController& sender) {
        ASSERT_TRUE(env.runUntil([&] {
            return driver.visibleScreen().get() != &sender || driver.visibleAlert();
        })) << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(testing_support::isCovered());
    }

    testing_support::RecordingShareSheets sheets;
};

TEST_F(OrganisationPaymentEndToEndTest, SaraPaysTheLibraryByCardSharesTheReceiptAndCannotPayTwice) {
    const std::int64_t before = balanceOf(kSaraRial);

    auto form = std::dynamic_pointer_cast<Form>(BKInstantiateLanguageScreen(Form::kIdentifier));
    ASSERT_TRUE(form);
    driver.rootNavigationController()->pushViewController(form, true);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKSpecialBillPaymentViewController"}));
    form->tableView()->layoutIfNeeded();

    ASSERT_NO_FATAL_FAILURE(typeThroughSavedEntries(*form, Form::kServiceIDTag, kServiceID));
    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(driver, form->fieldWithTag(Form::kPaymentIDTag), kSettlementID));
    ASSERT_NO_FATAL_FAILURE(typeThroughSavedEntries(*form, Form::kCardNumberTag, kSaraCard));
    EXPECT_EQ(form->cardnumber(), kSaraCard);

    driver.tapRow(form->tableView(), {Form::kSendSection, 0});
    ASSERT_NO_FATAL_FAILURE(waitForTheBank(*form));
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    confirmation->tableView()->layoutIfNeeded();
    // The bank sends its texts reversed; they read the right way here, the emoji whole, the amount as sent.
    std::vector<std::string> summary;
    for (int row = 0; row < Confirmation::kSummaryRows; ++row) {
        const auto cell =
            confirmation->tableView()->cellForRowAtIndexPath({Confirmation::kSummarySection, row});
        summary.push_back(cell ? cell->textLabel()->text() : "<no row>");
    }
    EXPECT_EQ(summary, (std::vector<std::string>{text("APPLICATION_UI_ORG_NAME") + " : City Library",
                                                 text("APPLICATION_UI_SERVICE_NAME") + " : Annual membership",
                                                 text("APPLICATION_UI_DESC") +
                                                     " : Pay by the end of the month \xF0\x9F\x93\x9A",
                                                 text("APPLICATION_UI_AMOUNT") + " : 1250000"}));

    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(
        driver, testing_support::textFieldAt(*confirmation->tableView(), {Confirmation::kPasswordSection, 0}),
        kSaraCardSecondPassword));
    driver.tapRow(confirmation->tableView(), {Confirmation::kSendSection, 0});
    ASSERT_NO_FATAL_FAILURE(waitForTheBank(*confirmation));
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    std::vector<std::string> values;
    for (int row = 0; row < Receipt::kRowCount; ++row) {
        const auto field = testing_support::textFieldAt(*receipt->tableView(), {0, row});
        values.push_back(field ? field->text() : "<no row>");
    }
    EXPECT_EQ(values, (std::vector<std::string>{
                          "1,250,000", "1403/05/21", "6001", kServiceID, kSettlementID, "City Library",
                          "PN9025", platform::leftToRightRun("************ 5670"), text("604555")}));
    EXPECT_EQ(balanceOf(kSaraRial), before - kAmount);

    driver.tapText(text("APPLICATION_UI_SHARE_LINE"));
    driver.advance(platform::kModalTransitionDuration);
    const auto sheet = sheets.last();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(receipt->presentedViewController(), sheet);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    ASSERT_EQ(sheet->activityItems()[0].kind, platform::ActivityItem::Kind::JpegImage);
    EXPECT_TRUE(platform::decodeJPEG(sheet->activityItems()[0].jpegData));
    sheets.cancel();
    driver.advance(platform::kModalTransitionDuration);
    expectBookedOnceAndSpent({confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}},
                             "sp2", kSaraCard, kSaraRial);

    // Back on the form, the same payment is asked for again: the bank has it paid already.
    driver.rootNavigationController()->popToViewController(form.get(), false);
    driver.runUntilIdle();
    ASSERT_EQ(driver.visibleScreen(), form);
    driver.tapRow(form->tableView(), {Form::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    EXPECT_EQ(driver.visibleScreen(), form);
    EXPECT_EQ(driver.visibleAlert()->message, text("special.paid"));
    driver.tapAlertButton(0);
    EXPECT_EQ(form->serviceid(), kServiceID);
    EXPECT_EQ(form->paymentid(), kSettlementID);
    EXPECT_EQ(form->cardnumber(), kSaraCard);
    EXPECT_EQ(balanceOf(kSaraRial), before - kAmount) << "paid once";

    const std::string signedIn =
        std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
    const auto requests = bank.bank().requests();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(requests.end() - 3, requests.end()),
              (std::vector<std::string>{
                  signedIn + "sp1 " + kSaraCard + " " + kServiceID + " " + kSettlementID + "|4.0",
                  signedIn + "sp2 " + kSaraCard + " " + kServiceID + " " + kSettlementID + " " +
                      kSaraCardSecondPassword + "|4.0",
                  signedIn + "sp1 " + kSaraCard + " " + kServiceID + " " + kSettlementID + "|4.0"}));
}

} // namespace
} // namespace organisation_payment_end_to_end_test
