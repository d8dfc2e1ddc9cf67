/*
 * Builds the multi-signatory form from two field rows and one variant, then fills the hooks the
 * shared signed-transfer form calls. sendInquiry makes a step-one service and hands it to
 * sendFilledInquiry. The service's two delegate messages send a text reply to showInquiryText and
 * a full inquiry to pushConfirmation.
 */
#include "mobile_qr_transfers/BKEnteghalDigaranEmzaDigitalStep1.h"

#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep1Service.h"
#include "mobile_qr_transfers/BKEnteghalDigaranEmzaDigitalStep2.h"
#include "ui/BKSearchTableViewController.h"

#include <array>

// Neither field is capped while typing: the checks judge both.
const BKFormRow BKEnteghalDigaranEmzaDigitalStep1::kFieldRows[] = {
    {.section = kTransferSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_DESTINATIONACCOUNTNUMBER",
     .tag = kDestinationTag,
     .numeric = true,
     .number = BKFormNumber::Account},
    {.section = kTransferSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
};

// The saved account entries, without the registered accounts; a picked entry is taken as listed, so
// one saved with blanks fails the length check.
const BKSignedTransferFormVariant BKEnteghalDigaranEmzaDigitalStep1::kMultiSignatoryForm = {
    kFieldRows,
    {BKSearchTableViewController::kTypeAccount, 0},
    true,
    true,
    BKEnteghalDigaranEmzaDigitalStep2::kIdentifier};

BKEnteghalDigaranEmzaDigitalStep1::BKEnteghalDigaranEmzaDigitalStep1()
    : BKSignedTransferFormViewController(kMultiSignatoryForm) {}

void BKEnteghalDigaranEmzaDigitalStep1::sendInquiry(const std::string& accountCode, const BKAmount& amount) {
    // Replaced on every send, so transferToAnotherAccountStepOneService() returns the inquiry of
    // the latest send, and the earlier service loses this owner.
    transferToAnotherAccountStepOneService_ = BKDigaranEmzaDigitalStep1Service::create();
    sendFilledInquiry(*transferToAnotherAccountStepOneService_, accountCode, amount);
}

void BKEnteghalDigaranEmzaDigitalStep1::digaranEmzaDigitalStep1ServiceSeccessWithString(
    BKDigaranEmzaDigitalStep1Service&, const std::string& text) {
    // A text reply stays on the form, and no confirmation screen is pushed.
    showInquiryText(text);
}

// The account code the reply echoes is dropped. Only the numbers, the amount, the owner and the
// confirmation kind go on to the confirmation screen.
void BKEnteghalDigaranEmzaDigitalStep1::
    digaranEmzaDigitalStep1ServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKDigaranEmzaDigitalStep1Service&, const std::string&, const std::string& accountCodeNo,
        const std::string& accountNo, const BKAmount& amount, const std::string& destinationAccountOwner,
        const std::string& tokenOrPin) {
    pushConfirmation(accountCodeNo, accountNo, amount, destinationAccountOwner, tokenOrPin);
}
