#include "mobile_qr_transfers/BKDigitalSignatureFundTransferViewController.h"

#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep1Service.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Controller.h"
#include "ui/BKSearchTableViewController.h"

#include <array>

// Neither field is capped while typing: the checks judge both. The destination's caption is a key of its
// own: the general "transfer to" text is the transfer limits' template and names an account in it.
const BKFormRow BKDigitalSignatureFundTransferViewController::kFieldRows[] = {
    {.section = kTransferSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_SIGNEDTRANSFER_TO",
     .placeholderKey = "APPLICATION_UI_TRANSFER_TO_CAPTION",
     .tag = kDestinationTag,
     .numeric = true},
    {.section = kTransferSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
};

// The destination may be any account the bank can reach, so the saved IBANs are offered, without the
// registered accounts.
const BKSignedTransferFormVariant BKDigitalSignatureFundTransferViewController::kDigitalSignatureForm = {
    kFieldRows,
    {BKSearchTableViewController::kTypeIBAN, 0},
    false,
    false,
    BKDigitalSignatureFundTransferStep2Controller::kIdentifier};

BKDigitalSignatureFundTransferViewController::BKDigitalSignatureFundTransferViewController()
    : BKSignedTransferFormViewController(kDigitalSignatureForm) {}

void BKDigitalSignatureFundTransferViewController::sendInquiry(const std::string& accountCode,
                                                               const BKAmount& amount) {
    transferToAnotherAccountStepOneService_ = BKDigitalSignatureFundTransferStep1Service::create(0);
    sendFilledInquiry(*transferToAnotherAccountStepOneService_, accountCode, amount);
}

void BKDigitalSignatureFundTransferViewController::digitalSignatureFundTransferStep1SuccessWithString(
    BKDigitalSignatureFundTransferStep1Service&, const std::string& text) {
    showInquiryText(text);
}

void BKDigitalSignatureFundTransferViewController::
    digitalSignatureFundTransferStep1SuccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKDigitalSignatureFundTransferStep1Service&, const std::string&, const std::string& accountCodeNo,
        const std::string& accountNo, const BKAmount& amount, const std::string& destinationAccountOwner,
        const std::string& tokenOrPin) {
    pushConfirmation(accountCodeNo, accountNo, amount, destinationAccountOwner, tokenOrPin);
}
