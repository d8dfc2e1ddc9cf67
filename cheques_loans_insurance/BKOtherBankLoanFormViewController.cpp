/*
 * Supplies the shared parts of the other-bank loan forms. The constructor forwards the subclass's
 * rows to the source-account base with a transfer cell. The IBAN field offers saved IBANs. Three
 * check methods each return one failure text, which the subclass joins with its own.
 */
#include "cheques_loans_insurance/BKOtherBankLoanFormViewController.h"

#include "banking/BKTransferFormChecks.h"
#include "core/BKAmountChecks.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "ui/BKSearchTableViewController.h"

namespace {

// The three texts the destination IBAN check shows, worded for a loan's IBAN rather than a
// transfer's.
constexpr BKNumberCheckTexts kLoanIBANTexts = {"APPLICATION_UI_PLEASEENTERFACILITIESSHEBANUMBER",
                                               "APPLICATION_UI_FACILITIESSHEBANUMBERLENGTH",
                                               "APPLICATION_UI_IBANNOTCORRECT"};

} // namespace

BKOtherBankLoanFormViewController::BKOtherBankLoanFormViewController(std::span<const BKFormRow> rows,
                                                                     int sendSection)
    : BKSourceAccountFormViewController(rows, sendSection, "transferCell") {}

std::optional<BKSavedEntryKind> BKOtherBankLoanFormViewController::savedEntriesOfField(int tag) const {
    if (tag != kIBANTag)
        return std::nullopt;
    return BKSavedEntryKind{BKSearchTableViewController::kTypeIBAN, 0};
}

std::string BKOtherBankLoanFormViewController::accountFailure() const {
    // An empty string means an account is chosen, so joining it adds nothing.
    return selectedAccount() ? std::string() : BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT");
}

std::string BKOtherBankLoanFormViewController::amountFailures() const {
    return BKAmountCheckFailures(amount());
}

std::string BKOtherBankLoanFormViewController::ibanFailures() const {
    // With no account chosen, the own-IBAN comparison gets nullopt, while the check digits are
    // tested either way.
    const auto& account = selectedAccount();
    return BKDestinationIBANCheckFailures(
        facilitiescode(), account ? std::optional<std::string_view>(account->accountnumber()) : std::nullopt,
        BKIBANCheckDigits::Tested, kLoanIBANTexts);
}
