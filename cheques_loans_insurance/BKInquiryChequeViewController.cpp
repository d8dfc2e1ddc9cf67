/*
 * Cheque inquiry form: a password field in the account section and a cheque-number field in their
 * own section, checked together and sent as a new `BKChequeInquiryService`. The bank's reply text
 * is shown through `showReply`.
 */
#include "cheques_loans_insurance/BKInquiryChequeViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "cheques_loans_insurance/BKChequeFieldLengths.h"
#include "cheques_loans_insurance/BKChequeFormChecks.h"
#include "cheques_loans_insurance/BKChequeInquiryService.h"
#include "core/BKJoinedFailures.h"
#include "core/model/Account.h"
#include "platform/view/View.h"

#include <array>

// The password sits in row 1 of section 0, under the account row.
const BKFormRow BKInquiryChequeViewController::kFieldRows[] = {
    {.section = 0,
     .row = 1,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kChequePasswordMaxLength},
    {.section = kChequeSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_CHEQUENUMBER",
     .tag = kChequeNumberTag,
     .numeric = true,
     .maximumLength = kChequeNumberMaxLength},
};

BKInquiryChequeViewController::BKInquiryChequeViewController()
    : BKChequeFormViewController(kFieldRows, kSendSection, "inquirychequeCell", MenuClosesKeyboard::Yes) {}

bool BKInquiryChequeViewController::checkFiled() {
    // All three checks run before any alert, so the customer sees every failure in one text.
    return passesChecks(BKJoinedFailures({accountCheckFailure(), BKChequeNumberCheckFailure(chequenumber()),
                                          BKAccountPasswordFailure(accountpassword())}));
}

void BKInquiryChequeViewController::sendData() {
    // Without a selected account nothing is sent, even when the checks pass.
    if (!checkFiled() || !selectedAccount())
        return;
    view()->endEditing(true);
    const std::string accountCode = selectedAccount()->accountcode();
    // Each send makes a new command and keeps it in the member until the next one.
    chequeInquiryService_ = BKChequeInquiryService::create();
    chequeInquiryService_->setChequeNumber(chequenumber());
    chequeInquiryService_->setAccountCode(accountCode);
    chequeInquiryService_->setAccountPassword(accountpassword());
    sendFormCommand(*chequeInquiryService_, {accountCode});
}

void BKInquiryChequeViewController::chequeInquiryServiceSeccessWithString(BKChequeInquiryService&,
                                                                          const std::string& text) {
    // Every reply text, refusals included, is passed to `showReply` unchanged.
    showReply(text);
}
