#include "cheques_loans_insurance/BKLoanNumberFormViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "ui/BKSearchTableViewController.h"

#include <array>

namespace {

// The loan number takes any length while typed: the checks name a wrong length at send. The password
// is hidden as it is typed.
constexpr std::array<BKFormRow, 2> kLoanNumberFormFieldRows = {{
    {BKLoanNumberFormViewController::kFieldSection, 0, "APPLICATION_UI_INCOMFACILITIESNUMBER", "",
     BKLoanNumberFormViewController::kLoanNumberTag, true, false, 0, '\0'},
    {BKLoanNumberFormViewController::kFieldSection, 1, "APPLICATION_UI_ACCOUNTPASSWORD", "",
     BKLoanNumberFormViewController::kAccountPasswordTag, true, true, kBKAccountPasswordLength, '\0'},
}};

} // namespace

BKLoanNumberFormViewController::BKLoanNumberFormViewController(BKLoanNumberPrefix prefix)
    : BKSourceAccountFormViewController(kLoanNumberFormFieldRows, kSendSection, "facilitiesCell"),
      prefix_(prefix) {}

std::optional<BKSavedEntryKind> BKLoanNumberFormViewController::savedEntriesOfField(int tag) const {
    if (tag != kLoanNumberTag)
        return std::nullopt;
    return BKSavedEntryKind{BKSearchTableViewController::kTypeLoan, 0};
}

std::string BKLoanNumberFormViewController::failedChecks() const {
    std::string failures;
    if (!selectedAccount())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, BKAccountPasswordFailure(accountpassword()));
    BKAppendFailure(failures, BKLoanNumberFailure(facilitiescode(), prefix_));
    return failures;
}

bool BKLoanNumberFormViewController::checkFiled() {
    return passesChecks(failedChecks());
}
