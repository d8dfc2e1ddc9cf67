#pragma once

#include "ui/BKSourceAccountFormViewController.h"

#include <cstdint>
#include <span>
#include <string>

// The base of the cheque forms that act for one of the customer's current accounts (the amount, the
// inquiry and the maturity date). Beyond the source-account form it fixes what these forms share: the
// account picker lists the current accounts only (a single stored account is still taken at once,
// whatever its kind), and the bank's answer, an acceptance or a refusal alike, is shown as it came
// under "APPLICATION_UI_ATTENTION" while the form keeps every value, so a second send repeats the
// request. Main thread only.
class BKChequeFormViewController : public BKSourceAccountFormViewController {
public:
    // Closes the keyboard when the drop-down menu opens, on the forms that ask for it.
    void menuAnimated(bool opening) override;

protected:
    // Whether opening the drop-down menu closes the keyboard.
    enum class MenuClosesKeyboard { Yes, No };

    BKChequeFormViewController(std::span<const BKFormRow> rows, int sendSection,
                               std::string fieldCellIdentifier, MenuClosesKeyboard menuClosesKeyboard);

    std::int32_t pickerAccountType() const override;
    // "APPLICATION_UI_PLEASESELECTACCOUNT" while no account is chosen, else "".
    std::string accountCheckFailure() const;
    // The bank's text in an alert; nothing else changes.
    void showReply(const std::string& text);

private:
    MenuClosesKeyboard menuClosesKeyboard_;
};
