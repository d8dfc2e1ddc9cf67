#pragma once

#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep1ServiceDelegate.h"
#include "mobile_qr_transfers/BKSignedTransferFormViewController.h"

#include <memory>
#include <string>
#include <string_view>

class BKDigitalSignatureFundTransferStep1Service;

// The form of a digital-signature transfer (storyboard identifier
// "digitalSignatureFundTransferViewController"): any destination (typed, or a saved IBAN entry without
// its blanks) and the amount; sends "ps1" and pushes "digitalSignatureFundTransferStep2Controller".
// The flow is BKSignedTransferFormViewController's. Main thread only.
class BKDigitalSignatureFundTransferViewController
    : public BKSignedTransferFormViewController,
      public BKDigitalSignatureFundTransferStep1ServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "digitalSignatureFundTransferViewController";

    BKDigitalSignatureFundTransferViewController();
    std::string className() const override { return "BKDigitalSignatureFundTransferViewController"; }

    // The inquiry of the last send.
    const std::shared_ptr<BKDigitalSignatureFundTransferStep1Service>&
    transferToAnotherAccountStepOneService() const {
        return transferToAnotherAccountStepOneService_;
    }

    void
    digitalSignatureFundTransferStep1SuccessWithString(BKDigitalSignatureFundTransferStep1Service& service,
                                                       const std::string& text) override;
    void
    digitalSignatureFundTransferStep1SuccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKDigitalSignatureFundTransferStep1Service& service, const std::string& accountCode,
        const std::string& accountCodeNo, const std::string& accountNo, const BKAmount& amount,
        const std::string& destinationAccountOwner, const std::string& tokenOrPin) override;

protected:
    void sendInquiry(const std::string& accountCode, const BKAmount& amount) override;

private:
    std::shared_ptr<BKDigitalSignatureFundTransferStep1Service> transferToAnotherAccountStepOneService_;

    static const BKFormRow kFieldRows[];
    static const BKSignedTransferFormVariant kDigitalSignatureForm;
};
