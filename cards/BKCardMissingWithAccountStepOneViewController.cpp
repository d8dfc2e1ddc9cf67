/*
 * Runs the first step of blocking a lost card through an account. The user picks a source account
 * and types the account's password and a card password. Once all checks pass, a new "bc1" command
 * is sent. If its reply lists the account's cards, step two is pushed with them, and then every
 * reply text is shown in an alert. The typed values stay in the form after a send, so it can be
 * sent again.
 */
#include "cards/BKCardMissingWithAccountStepOneViewController.h"

#include "cards/BKCardMissingAccountStep1Service.h"
#include "cards/BKCardMissingWithAccountStepTwoViewController.h"
#include "cards/BKLostCardPasswordCheck.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/View.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKTheme.h"

#include <array>

// Both passwords are hidden as they are typed: together they open the way to block a card.
const BKFormRow BKCardMissingWithAccountStepOneViewController::kFieldRows[] = {
    {.section = kPasswordSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kAccountPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKLostCardPasswordLength},
    {.section = kPasswordSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_CARDPASSWORD",
     .tag = kCardPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKLostCardPasswordLength},
};

// The base builds the two password rows and the send section, using the "cardmissingCell" cell.
BKCardMissingWithAccountStepOneViewController::BKCardMissingWithAccountStepOneViewController()
    : BKSourceAccountFormViewController(kFieldRows, kSendSection, "cardmissingCell") {}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKCardMissingWithAccountStepOneViewController::failedChecks() const {
    std::string failures;
    // All three checks always run and append their texts, so a single alert lists every failure at
    // once.
    if (!selectedAccount())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_ACCOUNTWRONGNUMBER"));
    BKAppendFailure(failures,
                    BKLostCardPasswordFailure(accountpassword(), "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD",
                                              "APPLICATION_UI_ACCOUNTPASSWORDMUSTBE"));
    BKAppendFailure(failures,
                    BKLostCardPasswordFailure(cardpassword(), "APPLICATION_UI_PLEASEENTERCARDPASSWORD",
                                              "APPLICATION_UI_FIRSTCARDNUMBERPASSWORDLENGHT"));
    return failures;
}

bool BKCardMissingWithAccountStepOneViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKCardMissingWithAccountStepOneViewController::sendData() {
    // The account is looked up again because its code is read right below.
    if (!checkFiled() || !selectedAccount())
        return;
    // Editing is ended before the fields are read.
    view()->endEditing(true);
    const std::string accountCode = selectedAccount()->accountcode();
    // Each send gets a fresh command, so a reply always belongs to the latest send.
    cardMissingAccountStep1Service_ = BKCardMissingAccountStep1Service::create();
    cardMissingAccountStep1Service_->setAccountCode(accountCode);
    cardMissingAccountStep1Service_->setAccountPassword(accountpassword());
    cardMissingAccountStep1Service_->setCardPassword(cardpassword());
    sendFormCommand(*cardMissingAccountStep1Service_, {accountCode});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKCardMissingWithAccountStepOneViewController::cardMissingAccountStep1ServiceWithCards(
    BKCardMissingAccountStep1Service&, const std::vector<std::string>& cards) {
    // The cards reach step two through setAllCards in the setup callback. The callback holds them
    // by reference, so they are used only during this call. The report sends the cards before the
    // text, so this push comes before the alert.
    BKPushStoryboardScreen<BKCardMissingWithAccountStepTwoViewController>(
        *this, BKCardMissingWithAccountStepTwoViewController::kIdentifier,
        [&](BKCardMissingWithAccountStepTwoViewController& stepTwo) { stepTwo.setAllCards(cards); });
}

void BKCardMissingWithAccountStepOneViewController::cardMissingAccountStep1ServiceWithString(
    BKCardMissingAccountStep1Service&, const std::string& text) {
    // The alert shows every text from "bc1", including the one that follows a card list.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}
