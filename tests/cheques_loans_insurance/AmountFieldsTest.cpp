// Every amount field of the cheque, loan and insurance forms, typed and pasted: what is no number is
// refused with the form's message, 16 digits by the form's own rules, and nothing goes; a number goes as
// its ASCII digits.
#include "tests/ui/ScreenTestSupport.h"

#include "cheques_loans_insurance/BKChequeAmountViewController.h"
#include "cheques_loans_insurance/BKChequeDateViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutOneStageViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutViewController.h"
#include "cheques_loans_insurance/BKGeneralFacilityInfoController.h"
#include "cheques_loans_insurance/BKInsurancePayoutViewController.h"
#include "core/BKAccountRules.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "testing/AmountFieldDrive.h"
#include "testing/StoredAccounts.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace amount_fields_test {
namespace {

using testing_support::AmountField;

// Two check digits are prefixed: 98 minus the body's mod-97 remainder, padded to two digits. A
// remainder of 95, for instance, gives "03".
const std::string kLoanIBAN = [] {
    const std::string body = "0990000000004455667788";
    return padLeftWithZeros(std::to_string(98 - ibanMod97(body)), 2) + body;
}();
// The loan number goes first in the details values and reappears in the il2 request.
const std::string kLoan = "6200001004008";

class AmountFieldsTest : public ScreenTest {
protected:
    // Every form here lists one stored account with code "j1"; the account rows pick it, and the
    // requests carry that code.
    AmountFieldsTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        EXPECT_TRUE(testing_support::storeAccount("0100123456000", "j1", "01"));
        // The 9th day of the 7th month of 1396: the maturity form's day when its wheels are not turned.
        env.clock().setWallDate(platform::Date{1'506'859'200});
    }

    // Returns null when the identifier does not make a table-based screen.
    static std::shared_ptr<BKTableViewController> fromStoryboard(std::string_view identifier) {
        return std::dynamic_pointer_cast<BKTableViewController>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier(std::string(identifier)));
    }

    // A form's amount field whose request is `before`, the digits and `after`, answered with the text of
    // `key`.
    AmountField formField(std::string name, std::function<std::shared_ptr<BKTableViewController>()> make,
                          bool chooseAccount, std::vector<testing_support::RowValue> values,
                          platform::IndexPath amount, int sendSection, std::string before, std::string after,
                          std::string_view key, std::function<void(BKTableViewController&)> prepare = {}) {
        // Forms that choose an account tap row 0 of the shared source-account section; the details
        // form takes its code from setAccountCode instead.
        const std::optional<platform::IndexPath> accountRow =
            chooseAccount
                ? std::optional(platform::IndexPath{BKSourceAccountFormViewController::kAccountSection, 0})
                : std::nullopt;
        // Wraps the table field so each tried number builds its request as `before` + digits +
        // `after`. The first three characters of `before` (for example "caa") and the answer key
        // go along with it.
        return testing_support::answeredWithText(
            testing_support::tableAmountField(driver, std::move(name), std::move(make), accountRow,
                                              std::move(values), amount, {sendSection, 0},
                                              std::move(prepare)),
            [before, after](std::string_view digits) {
                return request(before + std::string(digits) + after);
            },
            std::string_view(before).substr(0, 3), key);
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(AmountFieldsTest, EveryAmountGoesAsItsDigitsOrNotAtAll) {
    using ChequeAmount = BKChequeAmountViewController;
    using ChequeDate = BKChequeDateViewController;
    using LoanInquiry = BKFacilitiesPaymentOutViewController;
    using OneStage = BKFacilitiesPaymentOutOneStageViewController;
    using Details = BKGeneralFacilityInfoController;
    using Insurance = BKInsurancePayoutViewController;

    std::vector<AmountField> fields;
    // The typed cheque number "123" goes padded to ten characters ("0000000123"). The prepare step
    // taps the agreement row before the amount is tried.
    fields.push_back(formField(
        "cheque amount", [] { return fromStoryboard(ChequeAmount::kIdentifier); }, true,
        {{{0, 1}, "7391"}, {{ChequeAmount::kChequeSection, 0}, "123"}}, {ChequeAmount::kChequeSection, 1},
        ChequeAmount::kSendSection, "caa 0000000123 7391 j1 ", "", "caa.done",
        [this](BKTableViewController& form) {
            driver.tapRow(form.tableView(), {ChequeAmount::kAgreementSection, 0});
        }));
    // Any length goes: the maturity form has no length rule.
    fields.push_back(formField(
        "cheque maturity", [] { return fromStoryboard(ChequeDate::kIdentifier); }, true, {{{0, 1}, "123"}},
        {0, 2}, ChequeDate::kSendSection, "chd j1 0000000123 ", " 13960709", "chd.done"));
    fields.back().tooLong.reset();
    // The inquiry request ends in " -" after the amount.
    fields.push_back(formField(
        "other bank's loan, inquiry", [] { return fromStoryboard(LoanInquiry::kIdentifier); }, true,
        {{{LoanInquiry::kIBANSection, 0}, kLoanIBAN}}, {LoanInquiry::kAmountSection, 0},
        LoanInquiry::kSendSection, "ln1 j1 " + kLoanIBAN + " ", " -", "acc.unknown"));
    // The one-stage form is made by class name from the screen catalog, not from the storyboard.
    fields.push_back(formField(
        "other bank's loan, one stage",
        [] {
            return std::dynamic_pointer_cast<BKTableViewController>(
                BKScreenCatalog::make("BKFacilitiesPaymentOutOneStageViewController"));
        },
        true,
        {{{OneStage::kFieldSection, OneStage::kIBANTag}, kLoanIBAN},
         {{OneStage::kFieldSection, OneStage::kPasswordTag}, "7391"}},
        {OneStage::kFieldSection, OneStage::kAmountTag}, OneStage::kSendSection, "lon j1 " + kLoanIBAN + " ",
        " - 7391", "acc.wrongpassword"));
    // No length rule: 16 digits are more than the debt.
    fields.push_back(formField(
        "own bank's loan, details",
        [] {
            // The eleven values start with the loan number and end with "5,000,000", which the
            // request carries without commas as " 5000000". Titles are filled to the same count.
            auto details = std::dynamic_pointer_cast<Details>(fromStoryboard(Details::kIdentifier));
            if (details) {
                std::vector<std::string> values(11, "1");
                values.front() = kLoan;
                values.back() = "5,000,000";
                details->setTitles(
                    std::vector<std::string>(values.size(), "APPLICATION_UI_FACILITIESNUMBER"));
                details->setValues(std::move(values));
                details->setAccountCode("j1");
            }
            return std::static_pointer_cast<BKTableViewController>(details);
        },
        false, {{{Details::kFieldSection, Details::kAccountPasswordTag}, "7391"}},
        {Details::kFieldSection, Details::kAmountTag}, Details::kSendSection, "il2 j1 " + kLoan + " 7391 ",
        " 5000000", "loan.amount"));
    // Instead of the usual 16-digit rule, an amount that is too long is refused with the message
    // that the amount may not reach the debt.
    fields.back().tooLong = BKLocalizedString("APPLICATION_UI_AMOUNTNOTBIGGEROREQUAL");
    fields.push_back(formField(
        "insurance premium",
        [] {
            // A single insurance, "101", whose code goes after the premium's digits in the
            // request.
            auto form = std::dynamic_pointer_cast<Insurance>(fromStoryboard("insurancePayoutViewController"));
            if (form)
                form->setInsurances({{"101", "Car"}});
            return std::static_pointer_cast<BKTableViewController>(form);
        },
        true, {{{Insurance::kInsuranceSection, 1}, "98765"}, {{Insurance::kSecretSection, 0}, "7391"}},
        {Insurance::kSecretSection, 1}, Insurance::kSendSection, "ipo 7391 j1 ", " 101 98765",
        "acc.wrongpassword",
        [this](BKTableViewController& form) {
            // The only type is chosen at once.
            driver.tapRow(form.tableView(), {Insurance::kInsuranceSection, Insurance::kTypeRow});
        }));

    // Every form is driven in turn with the same driver and scripted network.
    for (const auto& field : fields)
        testing_support::driveAmountField(driver, *network, field);
}

} // namespace
} // namespace amount_fields_test
