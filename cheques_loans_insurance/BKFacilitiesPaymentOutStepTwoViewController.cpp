/*
 * The confirmation screen for a payment towards a loan in another bank. The base class, given
 * kLoanConfirmationLook, draws the header and gathers the confirmation. It then asks commandFor
 * for the command to send, and that command carries every order value, the token type included.
 * Replies come back through the outcome methods: a text becomes a plain alert, while a paid loan
 * is handed to sms_, as are the alert and composer callbacks that follow.
 */
#include "cheques_loans_insurance/BKFacilitiesPaymentOutStepTwoViewController.h"

#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoService.h"

namespace {

// The header up to a font size of 20 points is lower than the transfer's: the payment is worded without a
// bank's name.
constexpr BKIBANConfirmationLook kLoanConfirmationLook = {
    .templateKey = "ln1.a", .namesBank = false, .header = {150, 120, 7}, .capsAccountPassword = false};

} // namespace

// The look fixes the header template, leaves the bank unnamed and leaves the account password
// uncapped.
BKFacilitiesPaymentOutStepTwoViewController::BKFacilitiesPaymentOutStepTwoViewController()
    : BKIBANConfirmationViewController(kLoanConfirmationLook) {}

// Each call replaces the stored command. The reference returned points at the object held by
// facilitiesPaymentService_.
BKService& BKFacilitiesPaymentOutStepTwoViewController::commandFor(const BKIBANOrder& order) {
    facilitiesPaymentService_ = BKFacilitiesPaymentStepTwoService::create();
    auto& command = *facilitiesPaymentService_;
    command.setAccountCode(order.accountCode);
    command.setAccountPassword(order.accountPassword);
    command.setTokenPassword(order.tokenPassword);
    command.setPaymentID(order.paymentID);
    command.setAmount(order.amount);
    command.setSHEBA(order.ibanDigits);
    // The one-stage form never sets this value.
    command.setTokenType(order.tokenType);
    return command;
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKFacilitiesPaymentOutStepTwoViewController::facilitiesPaymentStepTwoServiceSuccessWithString(
    BKFacilitiesPaymentStepTwoService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKFacilitiesPaymentOutStepTwoViewController::
    facilitiesPaymentStepTwoServiceSuccessNSendSMSWithStringAndSMSContent(BKFacilitiesPaymentStepTwoService&,
                                                                          const std::string& text,
                                                                          const std::string& smsContent) {
    sms_.offer(text, smsContent);
}

void BKFacilitiesPaymentOutStepTwoViewController::alertViewClickedButtonAtIndex(
    platform::AlertView& alertView, int buttonIndex) {
    sms_.alertButtonTapped(alertView, buttonIndex);
}

void BKFacilitiesPaymentOutStepTwoViewController::messageComposeViewControllerDidFinishWithResult(
    platform::MessageComposeViewController& controller, platform::MessageComposeResult result) {
    sms_.composerFinished(controller, result);
}
