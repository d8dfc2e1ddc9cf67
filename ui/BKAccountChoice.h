#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Account;
class BKTableViewController;

namespace platform {
class TableViewCell;
} // namespace platform

// The account row of a form: the customer taps it to choose which of the stored accounts the form acts
// for. Every form with such a row runs the choice and names the account through these, so the row reads
// and behaves the same on every screen. Main thread only.

// What the choice does when exactly one account is stored.
enum class BKSingleAccount {
    // It is chosen at once, without the picker.
    ChosenAtOnce,
    // The picker opens all the same, so the customer sees which account the form will use.
    Picked,
};

// What a screen that finds no stored account says: `noAccountKey`, unless the last account list the
// bank sent in this run could not be saved (BKStoreContext::accountListNotSaved), when the customer may
// well have accounts: then "ACCOUNT_LIST_NOT_SAVED".
std::string_view BKNoStoredAccountKey(std::string_view noAccountKey);

// Runs the choice for `form`. No stored account: the alert "APPLICATION_UI_NOACCOUNT" (titled
// "APPLICATION_UI_ATTENTION1", worded by BKNoStoredAccountKey) says so. One account under ChosenAtOnce: the
// answer, at once. Otherwise the account picker ("accountmanagementViewController" of the language's
// storyboard, in picker mode) is pushed on the form's navigation stack with the form as its delegate, when
// the form is a BKAccountManagementViewControllerDelegate, and the choice arrives later through the
// delegate's message. The picker lists the accounts of `accountType` (a BKAccountListScreen kind; all by
// default); the single account chosen at once may be of any kind. Returns the account chosen at once, or
// null.
std::shared_ptr<Account> BKChooseAccount(BKTableViewController& form, BKSingleAccount single,
                                         std::int32_t accountType = 0);

// The row's text: "%@ (%@)" with the name of the account's kind (BKAccountKindName: the bare `name` key
// names a currency unit) and the account number, or the localised "APPLICATION_UI_SELECTACCOUNT" while
// nothing is chosen.
std::string BKAccountRowText(const Account* account);

// Styles the row's cell: the language's font and alignment, her text colour (BKThemeTextColor),
// BKAccountRowText and a disclosure indicator.
void BKStyleAccountRow(platform::TableViewCell& cell, const Account* account);
