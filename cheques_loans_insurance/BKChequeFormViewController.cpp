/*
 * Shared behaviour of the cheque forms on top of the source-account form. Each subclass passes its
 * rows, send section, field prototype and menu choice to the constructor. It then uses
 * accountCheckFailure at the head of its own checks and showReply for the bank's answer.
 */
#include "cheques_loans_insurance/BKChequeFormViewController.h"

#include "core/BKLocalization.h"
#include "ui/BKAccountListScreen.h"

BKChequeFormViewController::BKChequeFormViewController(std::span<const BKFormRow> rows, int sendSection,
                                                       std::string fieldCellIdentifier,
                                                       MenuClosesKeyboard menuClosesKeyboard)
    : BKSourceAccountFormViewController(rows, sendSection, std::move(fieldCellIdentifier)),
      menuClosesKeyboard_(menuClosesKeyboard) {}

void BKChequeFormViewController::menuAnimated(bool opening) {
    // With No, the base is never called when the menu opens, so the keyboard stays up.
    if (menuClosesKeyboard_ == MenuClosesKeyboard::Yes)
        BKSourceAccountFormViewController::menuAnimated(opening);
}

std::int32_t BKChequeFormViewController::pickerAccountType() const {
    // The account picker offers only current accounts.
    return BKAccountListScreen::kCurrentAccounts;
}

std::string BKChequeFormViewController::accountCheckFailure() const {
    // Empty when an account is chosen, so BKAppendFailure adds nothing for it.
    return selectedAccount() ? std::string() : BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT");
}

void BKChequeFormViewController::showReply(const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}
