/*
 * Fills the confirmation screen's hooks for the multi-signatory transfer. sendOrder makes a
 * step-two service each time and sends it through sendFilledOrder. Each of the service's three
 * replies goes to one handler of the shared screen: a plain text returns, a receipt is shown with
 * its share fields, or a text comes with an SMS offer.
 */
#include "mobile_qr_transfers/BKEnteghalDigaranEmzaDigitalStep2.h"

#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep2Service.h"

BKEnteghalDigaranEmzaDigitalStep2::BKEnteghalDigaranEmzaDigitalStep2()
    : BKSignedTransferConfirmationViewController("APPLICATION_UI_DESTINATIONACCOUNTNUMBER") {}

void BKEnteghalDigaranEmzaDigitalStep2::sendOrder() {
    // Replaced on each send, so the getter names the order of the latest send.
    transferToAnotherAccountStepTwoService_ = BKDigaranEmzaDigitalStep2Service::create();
    sendFilledOrder(*transferToAnotherAccountStepTwoService_);
}

void BKEnteghalDigaranEmzaDigitalStep2::digaranEmzaDigitalStep2ServiceSeccessWithString(
    BKDigaranEmzaDigitalStep2Service&, const std::string& text) {
    returnWithText(text);
}

void BKEnteghalDigaranEmzaDigitalStep2::
    digaranEmzaDigitalStep2ServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKDigaranEmzaDigitalStep2Service&, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
    showReceipt(source, destination, ownerName, amount, time, traceNo, smsContent);
}

void BKEnteghalDigaranEmzaDigitalStep2::digaranEmzaDigitalStep2ServiceSeccessNSendSMSWithStringAndSMSContent(
    BKDigaranEmzaDigitalStep2Service&, const std::string& text, const std::string& smsContent) {
    offerSMS(text, smsContent);
}
