#pragma once

#include "ui/BKSourceAccountFormViewController.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The base of the two forms that pay a loan held in another bank (the inquiry of the two-step payment
// and the one-stage payment): the account row, the loan's IBAN (24 digits behind a fixed "IR", grouped by
// fours, the saved IBANs offered as it begins editing), the amount (grouped by thousands) and the optional
// payment identifier, none capped while typed. It gives the checks of the account, the amount and the
// IBAN, which each form joins with its own in its order. Main thread only.
class BKOtherBankLoanFormViewController : public BKSourceAccountFormViewController {
public:
    // The tags of the fields every such form has; a form may add its own from kFirstOwnTag.
    enum FieldTag : int { kIBANTag = 0, kAmountTag = 1, kPaymentIdTag = 2, kFirstOwnTag = 3 };

    // What was typed or picked ("" at load): the IBAN without blanks (the commands take it as BKIBAN
    // reads it: its 24 digits without "IR"), the amount without its "," and the payment identifier as
    // typed.
    const std::string& facilitiescode() const { return form().value(kIBANTag); }
    const std::string& amount() const { return form().value(kAmountTag); }
    const std::string& paymentid() const { return form().value(kPaymentIdTag); }

protected:
    // As BKSourceAccountFormViewController's; `rows` must hold the three shared fields by their tags.
    BKOtherBankLoanFormViewController(std::span<const BKFormRow> rows, int sendSection);

    // The checks' texts, "" when they pass: no account chosen; the amount (BKAmountCheckFailures: not a
    // number; or empty, or a leading "0" and, independently, more than 15 digits); the IBAN (the first
    // failure of: empty, not 24 digits, check digits, the chosen account's own IBAN).
    std::string accountFailure() const;
    std::string amountFailures() const;
    std::string ibanFailures() const;

    // The IBAN offers the saved IBANs.
    std::optional<BKSavedEntryKind> savedEntriesOfField(int tag) const override;
};
