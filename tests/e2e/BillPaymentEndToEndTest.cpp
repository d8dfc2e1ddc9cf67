// A returning customer pays utility bills the way she would on the phone, against the local HTTPS test
// bank: by card from the card menu, and from her rial account from the account services. She types the
// identifiers (the bill identifier into the saved-bill list's search bar, which its first tap opens),
// reads the inquiry's text over the confirmation, types the password and reads the receipt's text back
// on the form. She also lets the camera read a bill's identifiers from its bar code.
#include "core/BKLocalization.h"
#include "payments/BKBillPaidViewController.h"
#include "payments/BKBillPaymentStepTwoViewController.h"
#include "payments/BKBillPaymentViewController.h"
#include "platform/media/CameraFeed.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/PlainNumberPad.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "testing/TextEntry.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "tests/platform/CodeFixtures.h"
#include "ui/BKTheme.h"
#include "ui/BarcodeScannerViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bill_payment_end_to_end_test {
namespace {

using testing_support::typeKeyByKey;

using Form = BKBillPaymentViewController;
using Confirmation = BKBillPaymentStepTwoViewController;

const std::string kSaraCard = "6045551012345670";
const std::string kSaraRial = "0100123456000";
// What the inquiry says after the bill and its amount: how the bill is paid, since the inquiry pays nothing.
const std::string kHowToPay =
    "It is paid only once you enter your password on the confirmation page and tap Send.";

class BillPaymentEndToEndTest : public SaraLoggedInTest {
protected:
    // Main menu, the services tile titled by `menuKey`, then its bill tile.
    std::shared_ptr<Form> openForm(const char* menuKey, const char* menuClass) {
        openTile(menuKey);
        openTile("MESSAGECOMMAND_PG_TITLE");
        EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKMainViewController", menuClass,
                                                                      "BKBillPaymentViewController"}));
        auto form = std::dynamic_pointer_cast<Form>(driver.visibleScreen());
        if (form)
            form->tableView()->layoutIfNeeded();
        return form;
    }

    // The form's bar-code button opens the bill scanner with nothing before the camera; then the camera
    // is shown the bar code in `fixture`, which the scanner reads and closes on.
    void scanBarCode(Form& form, const std::string& fixture) {
        platform::CameraFeed::shared().showMetadataObjects({});
        driver.tapText(text("APPLICATION_UI_BARCODEREADER"));
        driver.advance(platform::kModalTransitionDuration);
        const auto presented = std::dynamic_pointer_cast<platform::NavigationController>(
            form.navigationController()->presentedViewController());
        ASSERT_TRUE(presented) << "the scanner is open";
        const auto scanner =
            std::dynamic_pointer_cast<BarcodeScannerViewController>(presented->topViewController());
        ASSERT_TRUE(scanner);
        EXPECT_EQ(scanner->barcodeUsageType(), kBKBarcodeUsageBill);

        ASSERT_TRUE(platform::CameraFeed::shared().showImageFile(codeFixturePath(fixture)));
        driver.runUntilIdle();
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(form.navigationController()->presentedViewController()) << "the scanner closed";
        EXPECT_EQ(driver.visibleScreen().get(), &form);
        EXPECT_FALSE(testing_support::isCovered());
    }

    // What the form holds and its identifier fields show.
    void expectIdentifiers(Form& form, const std::string& billID, const std::string& paymentID) {
        EXPECT_EQ(form.billid(), billID);
        EXPECT_EQ(form.paymentid(), paymentID);
        const auto billField = form.fieldWithTag(Form::kBillIDTag);
        const auto paymentField = form.fieldWithTag(Form::kPaymentIDTag);
        ASSERT_TRUE(billField && paymentField);
        EXPECT_EQ(billField->text(), billID);
        EXPECT_EQ(paymentField->text(), paymentID);
    }

    // Her accounts are several: the picker opens and she takes the one numbered `number`.
    void pickAccount(const std::shared_ptr<Form>& form, const std::string& number) {
        driver.tapRow(form->tableView(), {Form::kPayerSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        driver.tapText(number);
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen(), form);
        ASSERT_TRUE(form->selectedAccount());
    }

    // Sends the form; the inquiry's text stands over the confirmation, which is returned once the
    // alert is closed.
    std::shared_ptr<Confirmation> inquire(Form& form, const std::string& inquiryText) {
        driver.tapRow(form.tableView(), {Form::kSendSection, 0});
        EXPECT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        const auto alert = driver.visibleAlert();
        EXPECT_TRUE(alert);
        if (!alert)
            return nullptr;
        EXPECT_EQ(alert->message, inquiryText);
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        EXPECT_FALSE(testing_support::isCovered());
        auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
        if (confirmation)
            confirmation->tableView()->layoutIfNeeded();
        return confirmation;
    }

    // Types the password and sends the payment; the text the form shows once the confirmation is gone.
    std::string pay(Form& form, Confirmation& confirmation, const std::string& password) {
        typeKeyByKey(
            driver,
            testing_support::textFieldAt(*confirmation.tableView(), {Confirmation::kPasswordSection, 0}),
            password);
        driver.tapRow(confirmation.tableView(), {Confirmation::kSendSection, 0});
        EXPECT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.visibleScreen().get(), &form) << "the payment ends on the form";
        EXPECT_FALSE(testing_support::isCovered());
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        driver.tapAlertButton(0);
        return alert->message;
    }

    // Once paid, the confirmation that sent the payment is gone and the form stays, so Send there asks
    // the bank again, which answers that the bill is paid: the payment stays `word` booked once, funded
    // by `funder`, and `account` keeps the balance the payment left.
    void expectPaidOnce(Form& form, const std::string& word, const std::string& funder,
                        const std::string& account) {
        ASSERT_EQ(driver.visibleScreen().get(), &form);
        const auto stack = driver.navigationStack();
        EXPECT_EQ(std::count(stack.begin(), stack.end(), "BKBillPaymentStepTwoViewController"), 0)
            << ::testing::PrintToString(stack);
        const std::int64_t balance = balanceOf(account);
        driver.tapRow(form.tableView(), {Form::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.visibleAlert()->message, text("bill.paid"));
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        EXPECT_EQ(driver.visibleScreen().get(), &form) << "no confirmation for a paid bill";
        expectBookedOnce(word, funder);
        EXPECT_EQ(balanceOf(account), balance) << "the balance moved once";
    }

    // The paid-bills report pushed over the visible screen, with the phone's calendar on the bank's day
    // (1403/05/21), as a customer sees it on the day she paid; the text of the list it shows.
    std::string readTodaysPaidBills() {
        env.clock().setWallDate(platform::Date{kBankDayAt0930});
        auto report = std::dynamic_pointer_cast<BKBillPaidViewController>(
            BKInstantiateLanguageScreen(BKBillPaidViewController::kIdentifier));
        EXPECT_TRUE(report);
        if (!report)
            return "<no report>";
        driver.rootNavigationController()->pushViewController(report, true);
        driver.advance(platform::kPushTransitionDuration);
        report->tableView()->layoutIfNeeded();
        driver.tapRow(report->tableView(), {BKBillPaidViewController::kSendSection, 0});
        EXPECT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        EXPECT_FALSE(testing_support::isCovered());
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        driver.tapAlertButton(0);
        return alert->message;
    }

    // From the main menu afresh: the water bill from her rial account, inquired, its confirmation's
    // account password typed. Null (with the failure reported) when a step failed.
    std::shared_ptr<Confirmation> waterBillConfirmedWithItsPassword(std::shared_ptr<Form>& form) {
        bank.bank().reset();
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        form = openForm("APPLICATION_UI_ACCOUNTSERVICE", "BKAccountServicesViewController");
        EXPECT_TRUE(form);
        if (!form)
            return nullptr;
        typeThroughSavedEntries(*form, Form::kBillIDTag, "3366110015");
        typeKeyByKey(driver, form->fieldWithTag(Form::kPaymentIDTag), "4500012");
        pickAccount(form, kSaraRial);
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        auto confirmation = inquire(*form, "Water bill of 450,000 Rial. " + kHowToPay);
        EXPECT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
        if (confirmation)
            typeKeyByKey(
                driver,
                testing_support::textFieldAt(*confirmation->tableView(), {Confirmation::kPasswordSection, 0}),
                "7391");
        return confirmation;
    }

    // 2024-08-11 09:30 UTC.
    static constexpr double kBankDayAt0930 = 1'723'368'600;
};

TEST_F(BillPaymentEndToEndTest, SaraPaysHerElectricityBillByCardFromTheCardMenu) {
    auto form = openForm("APPLICATION_UI_CARDSERVICE", "BKCardServicesViewController");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->BillPaymentType(), kBKPayByCard);
    ASSERT_NO_FATAL_FAILURE(typeThroughSavedEntries(*form, Form::kBillIDTag, "7748521019"));
    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(driver, form->fieldWithTag(Form::kPaymentIDTag), "12000027"));
    ASSERT_NO_FATAL_FAILURE(typeThroughSavedEntries(*form, Form::kCardNumberTag, kSaraCard));

    auto confirmation = inquire(*form, "Electricity bill of 1,200,000 Rial. " + kHowToPay);
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(confirmation->CardNumber(), kSaraCard);
    const std::string receipt = pay(*form, *confirmation, "84625");
    EXPECT_EQ(receipt.rfind("Electricity bill of 1,200,000 Rial paid on ", 0), 0u) << receipt;
    EXPECT_NE(receipt.find("7748521019"), std::string::npos) << receipt;
    const auto requests = bank.bank().requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode +
                                   "&msg=pg2 " + kSaraCard + " 7748521019 12000027 84625|4.0");
    ASSERT_NO_FATAL_FAILURE(expectPaidOnce(*form, "pg2", kSaraCard, kSaraRial));
}

// Her keypad types Persian digits (the plain number pad of a system before 10; the saved-entry list's
// ASCII pad takes them in a paste): the identifiers, the card and its second password are taken as their
// digits, and the bank gets the payment ASCII typing sends.
TEST_F(BillPaymentEndToEndTest, APersianKeypadPaysAsAsciiTypingDoes) {
    const testing_support::PlainNumberPad persianKeys;
    auto form = openForm("APPLICATION_UI_CARDSERVICE", "BKCardServicesViewController");
    ASSERT_TRUE(form);
    const auto pasteThroughSavedEntries = [&](Form::FieldTag tag, const std::string& digits) {
        driver.tap(form->fieldWithTag(tag));
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_TRUE(form->presentedViewController()) << "the saved entries are offered";
        driver.paste(testing_support::persianDigits(digits));
        driver.tapText(text("APPLICATION_UI_OK"));
        driver.advance(platform::kModalTransitionDuration);
    };
    ASSERT_NO_FATAL_FAILURE(pasteThroughSavedEntries(Form::kBillIDTag, "7748521019"));
    typeKeyByKey(driver, form->fieldWithTag(Form::kPaymentIDTag), testing_support::persianDigits("12000027"));
    ASSERT_NO_FATAL_FAILURE(pasteThroughSavedEntries(Form::kCardNumberTag, kSaraCard));
    expectIdentifiers(*form, "7748521019", "12000027");

    auto confirmation = inquire(*form, "Electricity bill of 1,200,000 Rial. " + kHowToPay);
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    const std::string receipt = pay(*form, *confirmation, testing_support::persianDigits("84625"));
    EXPECT_EQ(receipt.rfind("Electricity bill of 1,200,000 Rial paid on ", 0), 0u) << receipt;
    EXPECT_EQ(bank.bank().requests().back(), std::string("mobile=") + sara::kMobile +
                                                 "&user=" + sara::kUserCode + "&msg=pg2 " + kSaraCard +
                                                 " 7748521019 12000027 84625|4.0");
}

TEST_F(BillPaymentEndToEndTest, SaraPaysHerWaterBillFromHerAccountFromTheAccountServices) {
    auto form = openForm("APPLICATION_UI_ACCOUNTSERVICE", "BKAccountServicesViewController");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->BillPaymentType(), kBKPayFromAccount);
    ASSERT_NO_FATAL_FAILURE(typeThroughSavedEntries(*form, Form::kBillIDTag, "3366110015"));
    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(driver, form->fieldWithTag(Form::kPaymentIDTag), "4500012"));

    ASSERT_NO_FATAL_FAILURE(pickAccount(form, kSaraRial));

    auto confirmation = inquire(*form, "Water bill of 450,000 Rial. " + kHowToPay);
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(confirmation->AccountNumber(), kSaraRial);
    const std::string receipt = pay(*form, *confirmation, "7391");
    EXPECT_EQ(receipt.rfind("Water bill of 450,000 Rial paid on ", 0), 0u) << receipt;
    ASSERT_NO_FATAL_FAILURE(expectPaidOnce(*form, "pg5", kSaraRial, kSaraRial));

    EXPECT_EQ(readTodaysPaidBills(), "Water bill of 450,000 Rial paid on 1403/05/21, bill ID 3366110015\n\n");
    EXPECT_EQ(bank.bank().requests().back(), std::string("mobile=") + sara::kMobile + "&user=" +
                                                 sara::kUserCode + "&msg=pgs 14030521 14030521|4.0");
}

TEST_F(BillPaymentEndToEndTest, AnAnswerLostOnTheWaySaysSoAndTheBillIsPaidNoMore) {
    for (const LostAnswer& lost : kLostAnswers) {
        std::shared_ptr<Form> form;
        auto confirmation = waterBillConfirmedWithItsPassword(form);
        ASSERT_TRUE(confirmation);
        ASSERT_NO_FATAL_FAILURE(expectOutcomeUnknownThenSpent(
            {confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}}, lost));
    }
}

// A double click on Pay, the second click 0.2 s or 0.4 s after the first: the bank answers in between,
// and the second click lands on the receipt's alert, which stands; the bill is paid once.
TEST_F(BillPaymentEndToEndTest, ADoubleClickOnPayLeavesTheReceiptStanding) {
    for (const double apart : {0.2, 0.4}) {
        SCOPED_TRACE(apart);
        std::shared_ptr<Form> form;
        auto confirmation = waterBillConfirmedWithItsPassword(form);
        ASSERT_TRUE(confirmation);
        ASSERT_NO_FATAL_FAILURE(
            doubleClickSendRow({confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}},
                               apart, [&] { return driver.visibleAlert().has_value(); }));
        driver.advance(platform::kPushTransitionDuration);
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << "the second click closed the receipt";
        EXPECT_FALSE(alert->dismissing) << "the second click closed the receipt";
        EXPECT_EQ(alert->message.rfind("Water bill of 450,000 Rial paid on ", 0), 0u) << alert->message;
        EXPECT_EQ(driver.visibleScreen(), form);
        expectBookedOnce("pg5", kSaraRial);
        driver.tapAlertButton(0);
        EXPECT_FALSE(driver.visibleAlert());
    }
}

// The bar codes were made once with `zint --barcode=20 -d TEXT -o FILE` (Code 128). A 36-character
// text holds two identifiers of 18; the municipality bill's 20 characters hold its 13-character bill
// identifier and then the payment identifier. The later reading replaces the earlier.
TEST_F(BillPaymentEndToEndTest, SaraPaysAMunicipalityBillWhoseIdentifiersTheCameraReads) {
    auto form = openForm("APPLICATION_UI_ACCOUNTSERVICE", "BKAccountServicesViewController");
    ASSERT_TRUE(form);
    ASSERT_NO_FATAL_FAILURE(scanBarCode(*form, "bill-18-and-18.png"));
    ASSERT_NO_FATAL_FAILURE(expectIdentifiers(*form, "000000617700452013", "000000000005400068"));
    ASSERT_NO_FATAL_FAILURE(scanBarCode(*form, "bill-13-and-7.png"));
    ASSERT_NO_FATAL_FAILURE(expectIdentifiers(*form, "6180023400176", "2350061"));
    ASSERT_NO_FATAL_FAILURE(pickAccount(form, kSaraRial));

    auto confirmation = inquire(*form, "Municipality bill of 235,000 Rial. " + kHowToPay);
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(confirmation->AccountNumber(), kSaraRial);
    const std::string receipt = pay(*form, *confirmation, "7391");
    EXPECT_EQ(receipt.rfind("Municipality bill of 235,000 Rial paid on ", 0), 0u) << receipt;
    EXPECT_NE(receipt.find("6180023400176"), std::string::npos) << receipt;

    const auto requests = bank.bank().requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode +
                                   "&msg=pg5 " + kSaraRial + " 6180023400176 2350061 7391|4.0");
}

} // namespace
} // namespace bill_payment_end_to_end_test
