#pragma once

#include "cheques_loans_insurance/BKLoanFormChecks.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <optional>
#include <string>

// The base of the two forms that ask the bank about one loan from one of the customer's accounts (the
// loan information and the first step of a payment): the account row, the loan number (no limit while
// typed; the saved loan entries offered as it begins editing) and the account's password (four
// characters, hidden), then the send row. The checks name every failed rule in one alert: the account,
// the password, then the first failed rule of the loan number. Main thread only.
class BKLoanNumberFormViewController : public BKSourceAccountFormViewController {
public:
    enum Section : int { kFieldSection = 1, kSendSection = 2 };
    enum FieldTag : int { kLoanNumberTag = 0, kAccountPasswordTag = 1 };

    // What was typed or chosen ("" at load).
    const std::string& facilitiescode() const { return form().value(kLoanNumberTag); }
    const std::string& accountpassword() const { return form().value(kAccountPasswordTag); }

    // The texts of every failed check, in order and joined without separator ("" when all pass).
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();

protected:
    explicit BKLoanNumberFormViewController(BKLoanNumberPrefix prefix);

    std::optional<BKSavedEntryKind> savedEntriesOfField(int tag) const override;

private:
    BKLoanNumberPrefix prefix_;

    static const BKFormRow kFieldRows[];
};
