#include "cheques_loans_insurance/BKSuratHesabDasteCheckViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "cheques_loans_insurance/BKChequeFormChecks.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckService.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/view/View.h"
#include "ui/BKAccountListScreen.h"

#include <array>

namespace {

constexpr std::size_t kChequeNumberMaxLength = 10;
constexpr std::size_t kPasswordMaxLength = 4;

constexpr std::array<BKFormRow, 2> kFieldRows = {{
    {0, 0, "APPLICATION_UI_CHEQUENUMBER", "", BKSuratHesabDasteCheckViewController::kChequeNumberTag, true,
     false, kChequeNumberMaxLength, '\0'},
    {2, 0, "APPLICATION_UI_ACCOUNTPASSWORD", "", BKSuratHesabDasteCheckViewController::kPasswordTag, true,
     true, kPasswordMaxLength, '\0'},
}};

} // namespace

BKSuratHesabDasteCheckViewController::BKSuratHesabDasteCheckViewController()
    : BKChequeFormViewController(kFieldRows, kSendSection, "chequeCell", MenuClosesKeyboard::Yes) {}

std::int32_t BKSuratHesabDasteCheckViewController::pickerAccountType() const {
    return BKAccountListScreen::kAllAccounts;
}

bool BKSuratHesabDasteCheckViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    const bool accepted = BKChequeFormViewController::textFieldShouldChangeCharactersInRangeReplacementString(
        field, location, length, replacement);
    if (accepted && field.tag() == kPasswordTag)
        passwordTyped_ = true;
    return accepted;
}

bool BKSuratHesabDasteCheckViewController::checkFiled() {
    const std::string passwordFailure = passwordTyped_
                                            ? BKAccountPasswordFailure(accountpassword())
                                            : BKLocalizedString("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    return passesChecks(BKJoinedFailures(
        {accountCheckFailure(), passwordFailure, BKChequeNumberCheckFailure(chequenumber())}));
}

void BKSuratHesabDasteCheckViewController::sendData() {
    view()->endEditing(true);
    if (!checkFiled() || !selectedAccount())
        return;
    const std::string accountCode = selectedAccount()->accountcode();
    suratHesabDasteCheckService_ = BKSuratHesabDasteCheckService::create();
    suratHesabDasteCheckService_->setCheckNo(chequenumber());
    suratHesabDasteCheckService_->setAccountCode(accountCode);
    suratHesabDasteCheckService_->setAccountPassword(accountpassword());
    sendFormCommand(*suratHesabDasteCheckService_, {accountCode});
}

void BKSuratHesabDasteCheckViewController::suratHesabDasteCheckServiceSuccessWithString(
    BKSuratHesabDasteCheckService&, const std::string& text) {
    showReply(text);
}
