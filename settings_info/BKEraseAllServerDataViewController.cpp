/*
 * Takes one stored account and its four-digit password, checks both, and sends an "rmd" command
 * for that account. It then shows whatever text comes back and leaves the screen. The single
 * password row is declared here.
 */
#include "settings_info/BKEraseAllServerDataViewController.h"

#include "banking/BKPaymentFormChecks.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/view/NavigationController.h"
#include "platform/view/View.h"
#include "settings_info/BKEraseAllServerDataService.h"

#include <array>
#include <cstddef>

namespace {

// Used as both the least and the most length in the password check, so only exactly 4 characters
// pass.
constexpr std::size_t kPasswordLength = 4;

} // namespace

const BKFormRow BKEraseAllServerDataViewController::kFieldRows[] = {
    {.section = kPasswordSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kPasswordLength},
};

BKEraseAllServerDataViewController::BKEraseAllServerDataViewController()
    : BKSourceAccountFormViewController(kFieldRows, kSendSection, "passwordCell") {}

bool BKEraseAllServerDataViewController::checkFiled() {
    std::string failures;
    if (!selectedAccount())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, BKPaymentIdentifierFailure(accountpassword(), kPasswordLength, kPasswordLength,
                                                         "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD",
                                                         "APPLICATION_UI_ACCOUNTPASSWORDMUSTBE"));
    return passesChecks(failures);
}

void BKEraseAllServerDataViewController::sendData() {
    view()->endEditing(true);
    // The second test guards the dereference on the next line, whatever passesChecks makes of the
    // failures.
    if (!checkFiled() || !selectedAccount())
        return;
    const std::string accountCode = selectedAccount()->accountcode();
    // A fresh command for each send, held in the member so it outlives this call.
    eraseAllServerDataService_ = BKEraseAllServerDataService::create();
    eraseAllServerDataService_->setAccountNumber(accountCode);
    eraseAllServerDataService_->setAccountPassword(accountpassword());
    sendFormCommand(*eraseAllServerDataService_, {accountCode});
}

void BKEraseAllServerDataViewController::eraseAllServerDataServiceSuccessWithString(
    BKEraseAllServerDataService&, const std::string& text) {
    // The alert shows the confirmation and a refusal alike, and the pop follows at once without
    // waiting for its button.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
