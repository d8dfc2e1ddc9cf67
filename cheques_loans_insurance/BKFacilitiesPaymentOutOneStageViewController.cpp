/*
 * The one-screen payment towards a loan in another bank, without an inquiry step. The rows in
 * kFieldRows and the send section are handed to the base form, and the typing hook keeps at most
 * one of the password and the token filled. sendData gates on checkFiled, a selected account and a
 * readable amount before it builds a fresh "lon" command from the form's values. The command's
 * replies come back to the outcome methods below. A bank text becomes a plain alert, and a paid
 * loan goes to sms_, which also receives the alert and composer callbacks that follow its offer.
 */
#include "cheques_loans_insurance/BKFacilitiesPaymentOutOneStageViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKTransferFormChecks.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoService.h"
#include "core/BKAmount.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/view/TextField.h"
#include "platform/view/View.h"

#include <array>

// Only the password and the token are capped while typing; the checks hold the IBAN to 24 digits and the
// amount to 15.
const BKFormRow BKFacilitiesPaymentOutOneStageViewController::kFieldRows[] = {
    {.section = kFieldSection,
     .row = kIBANTag,
     .captionKey = "APPLICATION_UI_FACILITIESSHEBANUMBER",
     .tag = kIBANTag,
     .numeric = true,
     .digitGroupSeparator = ' ',
     .number = BKFormNumber::IBAN},
    {.section = kFieldSection,
     .row = kAmountTag,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
    {.section = kFieldSection,
     .row = kPaymentIdTag,
     .captionKey = "APPLICATION_UI_SETTLEMENTID",
     .placeholderKey = "APPLICATION_UI_OPTIONAL",
     .tag = kPaymentIdTag},
    {.section = kFieldSection,
     .row = kPasswordTag,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKAccountPasswordLength},
    {.section = kFieldSection,
     .row = kTokenTag,
     .captionKey = "APPLICATION_UI_TOKEN",
     .tag = kTokenTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kTokenPasswordLength},
};

// The base builds the form from kFieldRows and places the send row in kSendSection. Each row's tag
// is also its row number, so the tags read by accountpassword() and tokenpassword() match the rows
// typed into.
BKFacilitiesPaymentOutOneStageViewController::BKFacilitiesPaymentOutOneStageViewController()
    : BKOtherBankLoanFormViewController(kFieldRows, kSendSection) {}

bool BKFacilitiesPaymentOutOneStageViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    // The base's verdict comes first: a change it refuses clears nothing.
    if (!BKOtherBankLoanFormViewController::textFieldShouldChangeCharactersInRangeReplacementString(
            field, location, length, replacement))
        return false;
    const int tag = static_cast<int>(field.tag());
    // Fields other than the two confirmations keep the base's verdict as it is.
    if (tag != kPasswordTag && tag != kTokenTag)
        return true;
    // Any accepted change, deleting included, empties the other confirmation. The form's value is
    // cleared as well as the visible text, because failedChecks reads the form. For example,
    // typing into the token while the password holds "1234" leaves the password as "". When no
    // field carries that tag, only the form value is cleared.
    const int other = tag == kPasswordTag ? kTokenTag : kPasswordTag;
    form().setValue(other, "");
    if (auto otherField = fieldWithTag(other))
        otherField->setText("");
    return true;
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKFacilitiesPaymentOutOneStageViewController::failedChecks() const {
    // Failures are appended in a fixed order: account, then password or token, amount, IBAN and
    // payment identifier. When both the password and the token hold text, this block adds nothing.
    std::string failures = accountFailure();
    // Either the account's password or a token: without a token the password's rule holds.
    if (tokenpassword().empty())
        BKAppendFailure(failures, BKAccountPasswordFailure(accountpassword(),
                                                           "APPLICATION_UI_PLEASEENTERTOKENORPASSWORD"));
    else if (accountpassword().empty() && platform::utf16Length(tokenpassword()) != kTokenPasswordLength)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_TOKENLENGTH"));
    BKAppendFailure(failures, amountFailures());
    BKAppendFailure(failures, ibanFailures());
    BKAppendFailure(failures, BKPaymentIdentifierCheckFailures(paymentid()));
    return failures;
}

// The returned bool is what gates sendData.
bool BKFacilitiesPaymentOutOneStageViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKFacilitiesPaymentOutOneStageViewController::sendData() {
    // Any failed check, a missing account or an amount the form cannot read returns here, and
    // nothing is sent.
    if (!checkFiled() || !selectedAccount())
        return;
    const auto amount = form().amount(kAmountTag);
    if (!amount)
        return;
    view()->endEditing(true);
    const std::string accountCode = selectedAccount()->accountcode();
    // Each send replaces the stored command, so facilitiesPaymentService() always gives the latest
    // one.
    facilitiesPaymentService_ = BKFacilitiesPaymentStepTwoService::create();
    auto& command = *facilitiesPaymentService_;
    command.setAccountCode(accountCode);
    command.setAccountPassword(accountpassword());
    command.setTokenPassword(tokenpassword());
    command.setPaymentID(paymentid());
    command.setAmount(*amount);
    // Only the IBAN's digits go into the request, without the separators the form shows.
    command.setSHEBA(form().iban(kIBANTag).digits());
    // No token type: the request never carries a sixth field.
    sendFormCommand(command, {accountCode});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKFacilitiesPaymentOutOneStageViewController::facilitiesPaymentStepTwoServiceSuccessWithString(
    BKFacilitiesPaymentStepTwoService&, const std::string& text) {
    // Only an alert is shown, so the typed values stay for another try.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKFacilitiesPaymentOutOneStageViewController::
    facilitiesPaymentStepTwoServiceSuccessNSendSMSWithStringAndSMSContent(BKFacilitiesPaymentStepTwoService&,
                                                                          const std::string& text,
                                                                          const std::string& smsContent) {
    // The offer, the alert button and the composer result all go to the same sms_ object, which
    // keeps smsContent for the getter.
    sms_.offer(text, smsContent);
}

void BKFacilitiesPaymentOutOneStageViewController::alertViewClickedButtonAtIndex(
    platform::AlertView& alertView, int buttonIndex) {
    sms_.alertButtonTapped(alertView, buttonIndex);
}

void BKFacilitiesPaymentOutOneStageViewController::messageComposeViewControllerDidFinishWithResult(
    platform::MessageComposeViewController& controller, platform::MessageComposeResult result) {
    sms_.composerFinished(controller, result);
}
