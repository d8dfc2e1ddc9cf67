/*
 * Defines the loan-number form's two field rows and its checks. The constructor hands the rows and
 * send section to the source-account base and keeps the loan-number prefix the subclass chose. The
 * loan-number field is tied to saved loan entries. failedChecks gathers the account, password and
 * loan-number failures into one string, and checkFiled passes that string to the base's alert.
 */
#include "cheques_loans_insurance/BKLoanNumberFormViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "ui/BKSearchTableViewController.h"

#include <array>

// The loan number takes any length while typed: the checks name a wrong length at send. The password
// is hidden as it is typed.
const BKFormRow BKLoanNumberFormViewController::kFieldRows[] = {
    {.section = kFieldSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_INCOMFACILITIESNUMBER",
     .tag = kLoanNumberTag,
     .numeric = true},
    {.section = kFieldSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kAccountPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKAccountPasswordLength},
};

BKLoanNumberFormViewController::BKLoanNumberFormViewController(BKLoanNumberPrefix prefix)
    : BKSourceAccountFormViewController(kFieldRows, kSendSection, "facilitiesCell"), prefix_(prefix) {}

// Only the loan-number field offers saved entries; the password and any other tag get none.
std::optional<BKSavedEntryKind> BKLoanNumberFormViewController::savedEntriesOfField(int tag) const {
    if (tag != kLoanNumberTag)
        return std::nullopt;
    return BKSavedEntryKind{BKSearchTableViewController::kTypeLoan, 0};
}

std::string BKLoanNumberFormViewController::failedChecks() const {
    std::string failures;
    // The failures are appended in this order (account, password, loan number), so the alert lists
    // them the same way.
    if (!selectedAccount())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, BKAccountPasswordFailure(accountpassword()));
    // The prefix given at construction is passed on to the loan-number rule, so each subclass's
    // form checks against its own prefix.
    BKAppendFailure(failures, BKLoanNumberFailure(facilitiescode(), prefix_));
    return failures;
}

bool BKLoanNumberFormViewController::checkFiled() {
    return passesChecks(failedChecks());
}
