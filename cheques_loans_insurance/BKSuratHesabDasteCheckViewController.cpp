/*
 * Runs the cheque-book statement form. It lays out the cheque number and password rows around the
 * account section and records whether the password was ever typed into. It checks all three inputs
 * in one alert. When they pass, it builds a fresh cbi command with the chosen account's code and
 * sends it. The reply text is shown as it comes.
 */
#include "cheques_loans_insurance/BKSuratHesabDasteCheckViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "cheques_loans_insurance/BKChequeFieldLengths.h"
#include "cheques_loans_insurance/BKChequeFormChecks.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckService.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/view/View.h"
#include "ui/BKAccountListScreen.h"

#include <array>

// Section 0 holds the cheque number and section 2 the password; section 1 is the account section
// and section 3 the send section.
const BKFormRow BKSuratHesabDasteCheckViewController::kFieldRows[] = {
    {.section = 0,
     .row = 0,
     .captionKey = "APPLICATION_UI_CHEQUENUMBER",
     .tag = kChequeNumberTag,
     .numeric = true,
     .maximumLength = kChequeNumberMaxLength},
    {.section = 2,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kChequePasswordMaxLength},
};

BKSuratHesabDasteCheckViewController::BKSuratHesabDasteCheckViewController()
    : BKChequeFormViewController(kFieldRows, kSendSection, "chequeCell", MenuClosesKeyboard::Yes) {}

std::int32_t BKSuratHesabDasteCheckViewController::pickerAccountType() const {
    return BKAccountListScreen::kAllAccounts;
}

bool BKSuratHesabDasteCheckViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    const bool accepted = BKChequeFormViewController::textFieldShouldChangeCharactersInRangeReplacementString(
        field, location, length, replacement);
    // Only an edit the base accepted counts as typing, so a rejected keystroke leaves the flag
    // unset; nothing here sets it back to false.
    if (accepted && field.tag() == kPasswordTag)
        passwordTyped_ = true;
    return accepted;
}

bool BKSuratHesabDasteCheckViewController::checkFiled() {
    // Until the password field is typed into, it gets the length text without the password rule
    // running.
    const std::string passwordFailure = passwordTyped_
                                            ? BKAccountPasswordFailure(accountpassword())
                                            : BKLocalizedString("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    return passesChecks(BKJoinedFailures(
        {accountCheckFailure(), passwordFailure, BKChequeNumberCheckFailure(chequenumber())}));
}

void BKSuratHesabDasteCheckViewController::sendData() {
    // Closes the keyboard before the checks read the field values.
    view()->endEditing(true);
    // selectedAccount is tested again here because its account code is read on the next line.
    if (!checkFiled() || !selectedAccount())
        return;
    const std::string accountCode = selectedAccount()->accountcode();
    // A new command is made for each send and replaces the last one this form held.
    suratHesabDasteCheckService_ = BKSuratHesabDasteCheckService::create();
    suratHesabDasteCheckService_->setCheckNo(chequenumber());
    suratHesabDasteCheckService_->setAccountCode(accountCode);
    suratHesabDasteCheckService_->setAccountPassword(accountpassword());
    // The account code goes both into the command's request fields and to sendFormCommand.
    sendFormCommand(*suratHesabDasteCheckService_, {accountCode});
}

void BKSuratHesabDasteCheckViewController::suratHesabDasteCheckServiceSuccessWithString(
    BKSuratHesabDasteCheckService&, const std::string& text) {
    showReply(text);
}
