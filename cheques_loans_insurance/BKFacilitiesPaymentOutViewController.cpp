/*
 * The first step of paying a loan in another bank. Three rows are handed to the base form, and
 * sendData runs failedChecks through checkFiled before sending an "ln1" command. That command
 * carries the account code, payment identifier, amount and IBAN digits, with no password or token.
 * A text reply is shown in an alert. A data reply pushes the confirmation screen by its storyboard
 * identifier and fills it with the values echoed by the reply. The token types are copied only in
 * token mode.
 */
#include "cheques_loans_insurance/BKFacilitiesPaymentOutViewController.h"

#include "banking/BKTokenTypes.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutStepTwoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepOneService.h"
#include "core/BKAmount.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/view/View.h"
#include "ui/BKStoryboardPush.h"

#include <algorithm>
#include <array>

namespace {

// A blank of any script counts, not only the ASCII ones: a no-break space pasted into the identifier is
// as much a blank to the customer as the space bar's.
bool holdsBlank(std::string_view text) {
    // The text is converted to UTF-16 so that each code unit is tested by the platform's
    // whitespace test. For example, "12 34" gives true.
    const std::u16string characters = platform::toUtf16(text);
    return std::any_of(characters.begin(), characters.end(), platform::isWhitespaceOrLineBreak);
}

} // namespace

// Nothing is capped while typing: the checks hold the IBAN to 24 digits and the amount to 15.
const BKFormRow BKFacilitiesPaymentOutViewController::kFieldRows[] = {
    {.section = kIBANSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_FACILITIESSHEBANUMBER",
     .tag = kIBANTag,
     .numeric = true,
     .digitGroupSeparator = ' ',
     .number = BKFormNumber::IBAN},
    {.section = kAmountSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
    {.section = kAmountSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_SETTLEMENTID",
     .placeholderKey = "APPLICATION_UI_OPTIONAL",
     .tag = kPaymentIdTag},
};

BKFacilitiesPaymentOutViewController::BKFacilitiesPaymentOutViewController()
    : BKOtherBankLoanFormViewController(kFieldRows, kSendSection) {}

std::string BKFacilitiesPaymentOutViewController::failedChecks() const {
    // Account, amount and IBAN failures are joined in this order, and the blank check is appended
    // last.
    std::string failures = BKJoinedFailures({accountFailure(), amountFailures(), ibanFailures()});
    // Other characters a request field cannot carry are refused when the values are screened.
    if (holdsBlank(paymentid()))
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_NOPAYMENTIDSPACE"));
    return failures;
}

bool BKFacilitiesPaymentOutViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKFacilitiesPaymentOutViewController::sendData() {
    // When a check fails, no account is chosen or the amount cannot be read, nothing is sent.
    if (!checkFiled() || !selectedAccount())
        return;
    const auto amount = form().amount(kAmountTag);
    if (!amount)
        return;
    view()->endEditing(true);
    const std::string accountCode = selectedAccount()->accountcode();
    // A fresh command replaces the last one. No confirmation value goes into this request.
    facilitiesPaymentService_ = BKFacilitiesPaymentStepOneService::create();
    auto& command = *facilitiesPaymentService_;
    command.setAccountCode(accountCode);
    command.setPaymentID(paymentid());
    command.setAmount(*amount);
    command.setSHEBA(form().iban(kIBANTag).digits());
    sendFormCommand(command, {accountCode});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKFacilitiesPaymentOutViewController::facilitiesPaymentStepOneServiceSuccessWithString(
    BKFacilitiesPaymentStepOneService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKFacilitiesPaymentOutViewController::
    facilitiesPaymentStepOneServiceSuccessWithAccountCodeAndAccountNoAndShebaAndPaymentIdAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKFacilitiesPaymentStepOneService& service, const std::string& accountCode,
        const std::string& accountNo, const std::string& sheba, const std::string& paymentId,
        const BKAmount& amount, const std::string& destinationAccountOwner, const std::string& tokenOrPin) {
    // The lambda fills the screen before the push, taking every value from the reply rather than
    // from the form.
    BKPushStoryboardScreen<BKFacilitiesPaymentOutStepTwoViewController>(
        *this, BKFacilitiesPaymentOutStepTwoViewController::kIdentifier,
        [&](BKFacilitiesPaymentOutStepTwoViewController& screen) {
            BKOtherBankLoanConfirmation values;
            values.destinationSHEBA = sheba;
            values.paymentid = paymentId;
            values.amount = amount;
            values.accountNo = accountNo;
            values.AccountCode = accountCode;
            values.customerName = destinationAccountOwner;
            values.tokenOrPin = tokenOrPin;
            // In any other mode tokenArray stays as a default-constructed value.
            if (tokenOrPin == kTokenConfirmation)
                values.tokenArray = service.tokenArray();
            screen.setConfirmation(std::move(values));
        });
}
