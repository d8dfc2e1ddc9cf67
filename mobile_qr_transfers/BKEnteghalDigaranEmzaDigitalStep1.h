#pragma once

#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep1ServiceDelegate.h"
#include "mobile_qr_transfers/BKSignedTransferFormViewController.h"

#include <memory>
#include <string>
#include <string_view>

class BKDigaranEmzaDigitalStep1Service;

// The form of a multi-signatory transfer (no storyboard identifier: made by class name): another
// account of the bank as destination (typed, or a saved account entry kept as listed), checked as an
// account number against the source, and the amount; sends "pl1" and pushes "digaranDigital2". The flow
// is BKSignedTransferFormViewController's. Main thread only.
class BKEnteghalDigaranEmzaDigitalStep1 : public BKSignedTransferFormViewController,
                                          public BKDigaranEmzaDigitalStep1ServiceDelegate {
public:
    static constexpr std::string_view kClassName = "BKEnteghalDigaranEmzaDigitalStep1";

    BKEnteghalDigaranEmzaDigitalStep1();
    std::string className() const override { return std::string(kClassName); }

    // The destination as typed or picked.
    const std::string& destinationaccount() const { return destination(); }
    // The inquiry of the last send.
    const std::shared_ptr<BKDigaranEmzaDigitalStep1Service>& transferToAnotherAccountStepOneService() const {
        return transferToAnotherAccountStepOneService_;
    }

    void digaranEmzaDigitalStep1ServiceSeccessWithString(BKDigaranEmzaDigitalStep1Service& service,
                                                         const std::string& text) override;
    void
    digaranEmzaDigitalStep1ServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKDigaranEmzaDigitalStep1Service& service, const std::string& accountCode,
        const std::string& accountCodeNo, const std::string& accountNo, const BKAmount& amount,
        const std::string& destinationAccountOwner, const std::string& tokenOrPin) override;

protected:
    void sendInquiry(const std::string& accountCode, const BKAmount& amount) override;

private:
    std::shared_ptr<BKDigaranEmzaDigitalStep1Service> transferToAnotherAccountStepOneService_;

    static const BKFormRow kFieldRows[];
    static const BKSignedTransferFormVariant kMultiSignatoryForm;
};
