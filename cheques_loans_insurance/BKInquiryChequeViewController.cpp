#include "cheques_loans_insurance/BKInquiryChequeViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "cheques_loans_insurance/BKChequeFormChecks.h"
#include "cheques_loans_insurance/BKChequeInquiryService.h"
#include "core/BKJoinedFailures.h"
#include "core/model/Account.h"
#include "platform/view/View.h"

#include <array>

namespace {

constexpr std::size_t kChequeNumberMaxLength = 10;
constexpr std::size_t kPasswordMaxLength = 4;

constexpr std::array<BKFormRow, 2> kInquiryChequeFieldRows = {{
    {0, 1, "APPLICATION_UI_ACCOUNTPASSWORD", "", BKInquiryChequeViewController::kPasswordTag, true, true,
     kPasswordMaxLength, '\0'},
    {BKInquiryChequeViewController::kChequeSection, 0, "APPLICATION_UI_CHEQUENUMBER", "",
     BKInquiryChequeViewController::kChequeNumberTag, true, false, kChequeNumberMaxLength, '\0'},
}};

} // namespace

BKInquiryChequeViewController::BKInquiryChequeViewController()
    : BKChequeFormViewController(kInquiryChequeFieldRows, kSendSection, "inquirychequeCell",
                                 MenuClosesKeyboard::Yes) {}

bool BKInquiryChequeViewController::checkFiled() {
    return passesChecks(BKJoinedFailures({accountCheckFailure(), BKChequeNumberCheckFailure(chequenumber()),
                                          BKAccountPasswordFailure(accountpassword())}));
}

void BKInquiryChequeViewController::sendData() {
    if (!checkFiled() || !selectedAccount())
        return;
    view()->endEditing(true);
    const std::string accountCode = selectedAccount()->accountcode();
    chequeInquiryService_ = BKChequeInquiryService::create();
    chequeInquiryService_->setChequeNumber(chequenumber());
    chequeInquiryService_->setAccountCode(accountCode);
    chequeInquiryService_->setAccountPassword(accountpassword());
    sendFormCommand(*chequeInquiryService_, {accountCode});
}

void BKInquiryChequeViewController::chequeInquiryServiceSeccessWithString(BKChequeInquiryService&,
                                                                          const std::string& text) {
    showReply(text);
}
