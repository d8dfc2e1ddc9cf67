/*
 * Connects the digital-signature confirmation screen to "ps2". sendOrder makes a fresh command and
 * lets the base class fill it from the screen and send it. Each of the three delegate messages
 * passes its reply straight to the matching base step: text, receipt or SMS offer.
 */
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Controller.h"

#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Service.h"

// The destination row is titled as the form's destination field.
BKDigitalSignatureFundTransferStep2Controller::BKDigitalSignatureFundTransferStep2Controller()
    : BKSignedTransferConfirmationViewController("APPLICATION_UI_SIGNEDTRANSFER_TO") {}

void BKDigitalSignatureFundTransferStep2Controller::sendOrder() {
    // Each send replaces the stored command with a new one, so the member and its getter always
    // refer to the latest order.
    transferToAnotherAccountStepTwoService_ = BKDigitalSignatureFundTransferStep2Service::create();
    sendFilledOrder(*transferToAnotherAccountStepTwoService_);
}

void BKDigitalSignatureFundTransferStep2Controller::digitalSignatureFundTransferStep2SuccessWithString(
    BKDigitalSignatureFundTransferStep2Service&, const std::string& text) {
    // A text reply, whether a refusal, a format error or an HTTP failure, goes to the base class's
    // text return.
    returnWithText(text);
}

void BKDigitalSignatureFundTransferStep2Controller::
    digitalSignatureFundTransferStep2SuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKDigitalSignatureFundTransferStep2Service&, const std::string& source,
        const std::string& destination, const std::string& ownerName, const std::string& amount,
        const std::string& time, const std::string& traceNo, const std::string& smsContent) {
    // The fields are passed on in the order they arrived, including the owner's name that the
    // command was given.
    showReceipt(source, destination, ownerName, amount, time, traceNo, smsContent);
}

void BKDigitalSignatureFundTransferStep2Controller::
    digitalSignatureFundTransferStep2SuccessNSendSMSWithStringAndSMSContent(
        BKDigitalSignatureFundTransferStep2Service&, const std::string& text, const std::string& smsContent) {
    // The SMS offer is passed on even though the command never sends one, so the screen still
    // answers it if it arrives.
    offerSMS(text, smsContent);
}
