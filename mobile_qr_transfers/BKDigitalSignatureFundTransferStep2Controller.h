/*
 * Declares the confirmation screen for a digital-signature transfer. It inherits the confirmation
 * flow from BKSignedTransferConfirmationViewController and implements the "ps2" delegate. It
 * overrides sendOrder to create the order, and the three delegate messages to route the reply back
 * into that flow. The last command sent is held in a shared pointer that callers can only read.
 */
#pragma once

#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2ServiceDelegate.h"
#include "mobile_qr_transfers/BKSignedTransferConfirmationViewController.h"

#include <memory>
#include <string>
#include <string_view>

// A forward declaration is enough because the header names the command only through a shared
// pointer and references.
class BKDigitalSignatureFundTransferStep2Service;

// The confirmation of a digital-signature transfer (storyboard identifier
// "digitalSignatureFundTransferStep2Controller"), pushed by its form: sends "ps2". The flow is
// BKSignedTransferConfirmationViewController's. Main thread only.
class BKDigitalSignatureFundTransferStep2Controller
    : public BKSignedTransferConfirmationViewController,
      public BKDigitalSignatureFundTransferStep2ServiceDelegate {
public:
    // The form variant names this string as the screen it pushes after the inquiry, so the two
    // have to stay equal.
    static constexpr std::string_view kIdentifier = "digitalSignatureFundTransferStep2Controller";

    BKDigitalSignatureFundTransferStep2Controller();
    std::string className() const override { return "BKDigitalSignatureFundTransferStep2Controller"; }

    // The order of the last send.
    const std::shared_ptr<BKDigitalSignatureFundTransferStep2Service>&
    transferToAnotherAccountStepTwoService() const {
        // This stays empty until the first sendOrder.
        return transferToAnotherAccountStepTwoService_;
    }

    void
    digitalSignatureFundTransferStep2SuccessWithString(BKDigitalSignatureFundTransferStep2Service& service,
                                                       const std::string& text) override;
    void
    digitalSignatureFundTransferStep2SuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKDigitalSignatureFundTransferStep2Service& service, const std::string& source,
        const std::string& destination, const std::string& ownerName, const std::string& amount,
        const std::string& time, const std::string& traceNo, const std::string& smsContent) override;
    void digitalSignatureFundTransferStep2SuccessNSendSMSWithStringAndSMSContent(
        BKDigitalSignatureFundTransferStep2Service& service, const std::string& text,
        const std::string& smsContent) override;

protected:
    // This is the base class's hook for sending; each call makes and stores a new command.
    void sendOrder() override;

private:
    std::shared_ptr<BKDigitalSignatureFundTransferStep2Service> transferToAnotherAccountStepTwoService_;
};
