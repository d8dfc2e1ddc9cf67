/*
 * Helpers behind a form's account row. They gather the Account objects the form loads and then
 * alert that none exists, answer at once, or push the account picker. They also render the chosen
 * account as the row's text and styling. A picked account arrives later through the delegate
 * interface rather than as a return value, so a null result on its own does not mean the choice
 * failed.
 */
#include "ui/BKAccountChoice.h"

#include "core/BKAccountKindName.h"
#include "core/BKLocalization.h"
#include "core/BKStoreContext.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/view/AlertView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKAccountListScreen.h"
#include "ui/BKTableViewController.h"
#include "ui/BKTheme.h"

#include <vector>

namespace {

// Does nothing when the storyboard yields no screen or the form is in no navigation controller; a
// screen that is not a BKAccountListScreen is still pushed, only unconfigured.
void openAccountPicker(BKTableViewController& form, std::int32_t accountType) {
    auto made = BKInstantiateLanguageScreen("accountmanagementViewController");
    auto navigation = form.navigationController();
    if (!made || !navigation)
        return;
    if (auto picker = std::dynamic_pointer_cast<BKAccountListScreen>(made)) {
        // A form that is not a delegate casts to null, so the picker then tells no one.
        picker->setDelegate(
            std::dynamic_pointer_cast<BKAccountManagementViewControllerDelegate>(form.shared_from_this()));
        picker->setAccountManagementType(BKAccountListScreen::kPickerType);
        picker->setAccountType(accountType);
    }
    navigation->pushViewController(made, true);
}

} // namespace

std::string_view BKNoStoredAccountKey(std::string_view noAccountKey) {
    const auto& store = BKStoreContext::shared();
    // Either flag swaps the key, so a store that never opened gets the same wording; otherwise the
    // caller's view comes back, and its text must outlive the result.
    return store.accountListNotSaved() || store.storeNotOpened() ? "ACCOUNT_LIST_NOT_SAVED" : noAccountKey;
}

std::shared_ptr<Account> BKChooseAccount(BKTableViewController& form, BKSingleAccount single,
                                         std::int32_t accountType) {
    std::vector<std::shared_ptr<Account>> accounts;
    // Rows that are not Account objects are dropped before counting, so two accounts plus one
    // other row still count as two and open the picker.
    for (const auto& row : form.loadAccountCounts()) {
        if (auto account = std::dynamic_pointer_cast<Account>(row))
            accounts.push_back(std::move(account));
    }
    if (accounts.empty()) {
        platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION1"),
                                    BKLocalizedString(BKNoStoredAccountKey("APPLICATION_UI_NOACCOUNT")),
                                    nullptr, BKLocalizedString("APPLICATION_UI_OK"))
            ->show();
        return nullptr;
    }
    if (accounts.size() == 1 && single == BKSingleAccount::ChosenAtOnce)
        return accounts.front();
    openAccountPicker(form, accountType);
    return nullptr;
}

std::string BKAccountRowText(const Account* account) {
    if (!account)
        return BKLocalizedString("APPLICATION_UI_SELECTACCOUNT");
    return platform::formatTemplate("%@ (%@)",
                                    {BKAccountKindName(account->name()), account->accountnumber()});
}

void BKStyleAccountRow(platform::TableViewCell& cell, const Account* account) {
    auto& label = *cell.textLabel();
    label.setFont(BKLanguageFont());
    label.setTextAlignment(BKLanguageTextAlignment());
    label.setTextColor(BKThemeTextColor());
    // An account's kind and number in a large font shrink to fit beside the disclosure indicator.
    label.setAdjustsFontSizeToFitWidth(true);
    label.setText(BKAccountRowText(account));
    cell.setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
}
