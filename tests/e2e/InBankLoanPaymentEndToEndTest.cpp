// A returning customer pays part of her presented loan against the local HTTPS test bank: she opens the
// first step of a loan payment, chooses her rial account, types the loan number and the account's
// password, reads the loan's details, pays one instalment and is back on the first step with the
// bank's confirmation; the bank's loan and account are lower by that instalment. That confirmation is
// then read again, from the inbox and as the bank's last reply, with the text she saw live and without
// changing anything stored on the device or paying twice at the bank.
#include "accounts/BKAccountManagementViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentInViewController.h"
#include "cheques_loans_insurance/BKGeneralFacilityInfoController.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Message.h"
#include "platform/foundation/Format.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Keyboard.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "settings_info/BKMessageViewController.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/StoreFileSearch.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/InboxReadingPanel.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace in_bank_loan_payment_end_to_end_test {
namespace {

using testing_support::textFieldShownAt;
using testing_support::typeKeyByKey;

using StepOne = BKFacilitiesPaymentInViewController;
using Details = BKGeneralFacilityInfoController;

constexpr const char* kSaraRial = "0100123456000";
constexpr const char* kPresentedLoan = "6200001004008";

class InBankLoanPaymentEndToEndTest : public SaraLoggedInTest {
protected:
    void expectAlert(const char* titleKey, const std::string& message) {
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, text(titleKey));
        EXPECT_EQ(alert->message, message);
        driver.tapAlertButton(0);
    }

    // Everything the device keeps (the archived replies, the accounts, the saved entries and the
    // settings, row by row) and whether the store holds changes not written yet.
    static std::vector<std::string> deviceState() {
        auto state = testing_support::storeRows();
        state.push_back(BKUtility::sharedUtility().managedObjectContext()->hasChanges() ? "unsaved changes"
                                                                                        : "all saved");
        return state;
    }

    // From the first step back to the main menu, then into the menu tile titled `titleKey`.
    void openFromTheMainMenu(const char* titleKey) {
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        driver.advance(platform::kPushTransitionDuration);
        openTile(titleKey);
    }

    // Pays one instalment of her presented loan through the screens, from the first step pushed on the
    // main menu to the bank's confirmation closed over it; `liveText` keeps that confirmation.
    void payOneInstalmentThroughTheScreens() {
        const std::string password = bank.bank().data().findAccount(kSaraRial)->password;
        auto one = std::dynamic_pointer_cast<StepOne>(BKInstantiateLanguageScreen(StepOne::kIdentifier));
        ASSERT_TRUE(one);
        driver.rootNavigationController()->pushViewController(one, true);
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen(), one);

        // She has several accounts: the picker opens and her rial account answers.
        driver.tapRow(one->tableView(), {StepOne::kAccountSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_TRUE(std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen()));
        driver.tapText(kSaraRial);
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen(), one);

        // The loan number goes through the saved-entry list, typed into its search bar.
        driver.tap(textFieldShownAt(*one->tableView(), {StepOne::kFieldSection, StepOne::kLoanNumberTag}));
        driver.advance(platform::kModalTransitionDuration);
        auto presented =
            std::dynamic_pointer_cast<platform::NavigationController>(one->presentedViewController());
        auto list =
            presented ? std::dynamic_pointer_cast<BKSearchTableViewController>(presented->topViewController())
                      : nullptr;
        ASSERT_TRUE(list);
        EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeLoan)
            << "her saved loan numbers";
        for (char key : std::string(kPresentedLoan))
            driver.type(std::string(1, key));
        driver.tapText(text("APPLICATION_UI_OK"));
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_FALSE(one->presentedViewController());
        EXPECT_EQ(one->facilitiescode(), kPresentedLoan);
        ASSERT_NO_FATAL_FAILURE(typeKeyByKey(
            driver,
            textFieldShownAt(*one->tableView(), {StepOne::kFieldSection, StepOne::kAccountPasswordTag}),
            password));
        one->view()->endEditing(true);

        driver.tapRow(one->tableView(), {StepOne::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] {
            return std::dynamic_pointer_cast<Details>(driver.visibleScreen()) != nullptr;
        })) << "the loan's details never came";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(testing_support::isCovered());
        auto details = std::dynamic_pointer_cast<Details>(driver.visibleScreen());
        ASSERT_TRUE(details);
        ASSERT_EQ(details->values().size(), 11u);
        EXPECT_EQ(details->values()[0], kPresentedLoan);
        EXPECT_EQ(details->values()[7], "120,000") << "the instalment";
        EXPECT_EQ(details->values()[10], "1,500,000") << "the remaining debt";

        // One instalment is paid; the reply takes her back to the first step with the bank's text.
        ASSERT_NO_FATAL_FAILURE(typeKeyByKey(
            driver, textFieldShownAt(*details->tableView(), {Details::kFieldSection, Details::kAmountTag}),
            "120000"));
        ASSERT_NO_FATAL_FAILURE(typeKeyByKey(
            driver,
            textFieldShownAt(*details->tableView(), {Details::kFieldSection, Details::kAccountPasswordTag}),
            password));
        details->view()->endEditing(true);
        EXPECT_EQ(details->amount(), "120000");
        driver.tapRow(details->tableView(), {Details::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(testing_support::isCovered());
        EXPECT_EQ(driver.visibleScreen(), one);
        ASSERT_TRUE(driver.visibleAlert());
        liveText = driver.visibleAlert()->message;
        ASSERT_NO_FATAL_FAILURE(
            expectAlert("APPLICATION_UI_ATTENTION",
                        platform::formatTemplate(text("il20loan.paid"),
                                                 {std::string(kPresentedLoan), "120,000", "400001"})));
    }

    const std::string signedIn =
        std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
    std::string liveText;
};

TEST_F(InBankLoanPaymentEndToEndTest, AnOrderWhoseOutcomeIsUnknownAsksBeforeALikeOne) {
    const std::string password = bank.bank().data().findAccount(kSaraRial)->password;
    // The loan's details are the confirmation: one instalment and her password.
    const auto payOneInstalment = [&] {
        auto details = std::dynamic_pointer_cast<Details>(driver.visibleScreen());
        if (!details)
            return SendRow{};
        typeKeyByKey(driver,
                     textFieldShownAt(*details->tableView(), {Details::kFieldSection, Details::kAmountTag}),
                     "120000");
        typeKeyByKey(
            driver,
            textFieldShownAt(*details->tableView(), {Details::kFieldSection, Details::kAccountPasswordTag}),
            password);
        details->view()->endEditing(true);
        return SendRow{details, details->tableView(), {Details::kSendSection, 0}};
    };
    expectALikeOrderAsksFirst(
        [&] {
            auto one = std::dynamic_pointer_cast<StepOne>(BKInstantiateLanguageScreen(StepOne::kIdentifier));
            if (!one)
                return SendRow{};
            driver.rootNavigationController()->pushViewController(one, true);
            driver.advance(platform::kPushTransitionDuration);
            pickAccount(one->tableView(), {StepOne::kAccountSection, 0}, kSaraRial);
            typeThroughSavedEntries(*one, StepOne::kLoanNumberTag, kPresentedLoan);
            typeKeyByKey(
                driver,
                textFieldShownAt(*one->tableView(), {StepOne::kFieldSection, StepOne::kAccountPasswordTag}),
                password);
            one->view()->endEditing(true);
            driver.tapRow(one->tableView(), {StepOne::kSendSection, 0});
            EXPECT_TRUE(env.runUntil(
                [&] { return std::dynamic_pointer_cast<Details>(driver.visibleScreen()) != nullptr; }));
            driver.advance(platform::kPushTransitionDuration);
            return payOneInstalment();
        },
        {StepOne::kSendSection, 0}, payOneInstalment, kSaraRial, false);
}

TEST_F(InBankLoanPaymentEndToEndTest, SaraPaysOneInstalmentOfHerPresentedLoanThroughItsDetails) {
    const std::string password = bank.bank().data().findAccount(kSaraRial)->password;
    const std::int64_t balanceBefore = bank.bank().data().findAccount(kSaraRial)->balance;
    ASSERT_NO_FATAL_FAILURE(payOneInstalmentThroughTheScreens());

    const auto requests = bank.bank().requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(requests.end() - 2, requests.end()),
              (std::vector<std::string>{signedIn + "il1 " + kPresentedLoan + " j1 " + password + "|4.0",
                                        signedIn + "il2 j1 " + kPresentedLoan + " " + password +
                                            " 120000 1500000|4.0"}));
    EXPECT_EQ(bank.bank().data().findLoan(kPresentedLoan)->debt, 1380000);
    EXPECT_EQ(bank.bank().data().findAccount(kSaraRial)->balance, balanceBefore - 120000);
    expectBookedOnce("il2", kSaraRial);
}

// The confirmation, the newest row of the inbox, is read again with the text she saw live; reading
// asks the bank nothing and changes no stored row, saved entry or setting.
TEST_F(InBankLoanPaymentEndToEndTest, TheConfirmationIsReadAgainFromTheInboxAsSheSawIt) {
    ASSERT_NO_FATAL_FAILURE(payOneInstalmentThroughTheScreens());
    ASSERT_NO_FATAL_FAILURE(openFromTheMainMenu("APPLICATION_UI_INBOXSERVICE"));
    auto inbox = std::dynamic_pointer_cast<BKMessageViewController>(driver.visibleScreen());
    ASSERT_TRUE(inbox) << ::testing::PrintToString(driver.navigationStack());
    ASSERT_FALSE(inbox->allMessages().empty());
    EXPECT_EQ(inbox->allMessages().front()->classname(), "BKFacilitiesBankPaymentStepTwoService")
        << "the newest reply first";
    const auto stored = deviceState();
    const auto asked = bank.bank().requests().size();

    driver.tapRow(inbox->tableView(), {0, 0});
    EXPECT_EQ(inbox_reading::panelText(*inbox), liveText);
    inbox->close();
    EXPECT_EQ(deviceState(), stored);
    EXPECT_EQ(bank.bank().requests().size(), asked) << "reading again asks the bank nothing";
}

// The other-services menu's last reply repeats the confirmation: the bank sends it again unchanged and
// the menu shows the live text; the bank books nothing, and neither the last reply nor its reading
// archives a row, saves the loan number again or changes a setting.
TEST_F(InBankLoanPaymentEndToEndTest, TheLastReplyRepeatsTheConfirmationWithoutPayingAgain) {
    ASSERT_NO_FATAL_FAILURE(payOneInstalmentThroughTheScreens());
    const std::int64_t debt = bank.bank().data().findLoan(kPresentedLoan)->debt;
    const std::int64_t balance = bank.bank().data().findAccount(kSaraRial)->balance;
    ASSERT_NO_FATAL_FAILURE(openFromTheMainMenu("APPLICATION_UI_OTHERSERVICE"));
    const std::vector<std::string> menu = {"BKMainViewController", "BKOtherServiceViewController"};
    ASSERT_EQ(driver.navigationStack(), menu);
    const auto stored = deviceState();

    // Asked twice: the answer frees the tile, and the bank keeps the payment's reply as her last one
    // rather than its own repetition.
    for (int ask = 1; ask <= 2; ++ask) {
        SCOPED_TRACE(ask);
        driver.tapText(text("MESSAGECOMMAND_BUZ_TITLE"));
        driver.advance(1.0);
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        EXPECT_FALSE(testing_support::isCovered());
        ASSERT_NO_FATAL_FAILURE(expectAlert("APPLICATION_UI_ATTENTION", liveText));
        EXPECT_EQ(bank.bank().requests().back(), signedIn + "buz|4.0");
        EXPECT_EQ(driver.navigationStack(), menu);
        EXPECT_EQ(deviceState(), stored);
    }
    EXPECT_EQ(bank.bank().data().findLoan(kPresentedLoan)->debt, debt);
    EXPECT_EQ(bank.bank().data().findAccount(kSaraRial)->balance, balance);
}

} // namespace
} // namespace in_bank_loan_payment_end_to_end_test
