/*
 * Supplies the IBAN confirmation base with its look and with the "tn5" command it sends.
 * commandFor copies the confirmed order, owner and token type included, into a fresh command kept
 * in transferBetweenBankService_. The delegate methods then show a server text or push the
 * receipt.
 */
#include "transfers/BKPayaTransferStepTwoViewController.h"

#include "transfers/BKIBANTransferReceipt.h"
#include "transfers/BKTransferPayaStepTwoService.h"

namespace {

// The header up to a font size of 20 points: room for the worded transfer with the bank's name.
constexpr BKIBANConfirmationLook kIBANTransferConfirmationLook = {
    .templateKey = "tn6.a", .namesBank = true, .header = {173, 180, 10}, .capsAccountPassword = true};

} // namespace

// The look sets the "tn6.a" header template that names the bank, and caps the account password.
BKPayaTransferStepTwoViewController::BKPayaTransferStepTwoViewController()
    : BKIBANConfirmationViewController(kIBANTransferConfirmationLook) {}

BKService& BKPayaTransferStepTwoViewController::commandFor(const BKIBANOrder& order) {
    // A new command per send replaces the previous one; the returned reference is what the base
    // sends.
    transferBetweenBankService_ = BKTransferPayaStepTwoService::create();
    auto& command = *transferBetweenBankService_;
    command.setAccountCode(order.accountCode);
    command.setAccountPassword(order.accountPassword);
    command.setTokenPassword(order.tokenPassword);
    command.setPaymentID(order.paymentID);
    command.setAmount(order.amount);
    command.setSHEBACode(order.ibanDigits);
    command.setOwnerName(order.ownerName);
    command.setTokenType(order.tokenType);
    return command;
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKPayaTransferStepTwoViewController::transferBetweenBankServiceSeccessWithString(
    BKTransferPayaStepTwoService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKPayaTransferStepTwoViewController::
    transferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferPayaStepTwoService&, const std::string& source, const std::string& destination,
        const std::optional<std::string>& ownerName, const std::string& amount,
        const std::optional<std::string>& time, const std::string& traceNo, const std::string& smsContent) {
    // The SMS text is kept on the screen as well as handed to the receipt.
    smsContent_ = smsContent;
    BKPushIBANTransferReceipt(*this, {source, destination, ownerName, amount, time, traceNo, smsContent});
}
