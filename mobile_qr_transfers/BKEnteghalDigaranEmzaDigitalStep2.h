/*
 * Declares the multi-signatory confirmation screen. It takes its layout and flow from
 * BKSignedTransferConfirmationViewController, with the destination row captioned as an account
 * number, and it answers the three messages of its step-two service. Its only own state is the
 * service of the last send, held shared so the getter can hand it out.
 */
#pragma once

#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep2ServiceDelegate.h"
#include "mobile_qr_transfers/BKSignedTransferConfirmationViewController.h"

#include <memory>
#include <string>
#include <string_view>

class BKDigaranEmzaDigitalStep2Service;

// The confirmation of a multi-signatory transfer (storyboard identifier "digaranDigital2"), pushed by
// its form: sends "pl2". The flow is BKSignedTransferConfirmationViewController's. Main thread only.
class BKEnteghalDigaranEmzaDigitalStep2 : public BKSignedTransferConfirmationViewController,
                                          public BKDigaranEmzaDigitalStep2ServiceDelegate {
public:
    // The key BKRegisterMobileQRTransfersScreens registers this class under in the storyboards,
    // and the step-one form's variant pushes by this key.
    static constexpr std::string_view kIdentifier = "digaranDigital2";

    BKEnteghalDigaranEmzaDigitalStep2();
    std::string className() const override { return "BKEnteghalDigaranEmzaDigitalStep2"; }

    // The order of the last send.
    const std::shared_ptr<BKDigaranEmzaDigitalStep2Service>& transferToAnotherAccountStepTwoService() const {
        return transferToAnotherAccountStepTwoService_;
    }

    void digaranEmzaDigitalStep2ServiceSeccessWithString(BKDigaranEmzaDigitalStep2Service& service,
                                                         const std::string& text) override;
    void
    digaranEmzaDigitalStep2ServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKDigaranEmzaDigitalStep2Service& service, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) override;
    // The third reply, a text plus SMS content, handed together to offerSMS.
    void digaranEmzaDigitalStep2ServiceSeccessNSendSMSWithStringAndSMSContent(
        BKDigaranEmzaDigitalStep2Service& service, const std::string& text,
        const std::string& smsContent) override;

protected:
    void sendOrder() override;

private:
    // Empty until the first sendOrder.
    std::shared_ptr<BKDigaranEmzaDigitalStep2Service> transferToAnotherAccountStepTwoService_;
};
