/*
 * Sends the loan information request from the loan-number form. Once the form's checks pass and an
 * account is chosen, a fresh command is filled with that account's code, the typed password and
 * the loan number, and then sent. Its reply arrives through the one delegate message and is shown
 * as an alert.
 */
#include "cheques_loans_insurance/BKFacilitiesInfoViewController.h"

#include "cheques_loans_insurance/BKFacilitiesInfoService.h"
#include "core/model/Account.h"
#include "platform/view/View.h"

BKFacilitiesInfoViewController::BKFacilitiesInfoViewController()
    : BKLoanNumberFormViewController(BKLoanNumberPrefix::Any) {}

void BKFacilitiesInfoViewController::sendData() {
    if (!checkFiled() || !selectedAccount())
        return;
    const std::string accountCode = selectedAccount()->accountcode();
    // Each send builds a new command, which replaces the one kept from the last send.
    facilitiesInfoService_ = BKFacilitiesInfoService::create();
    facilitiesInfoService_->setAccountCode(accountCode);
    facilitiesInfoService_->setAccountPassword(accountpassword());
    facilitiesInfoService_->setFacilitieCode(facilitiescode());
    sendFormCommand(*facilitiesInfoService_, {accountCode});
    view()->endEditing(true);
}

void BKFacilitiesInfoViewController::facilitiesInfoServiceSeccessWithString(BKFacilitiesInfoService&,
                                                                            const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}
