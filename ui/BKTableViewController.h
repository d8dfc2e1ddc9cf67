#pragma once

#include "platform/view/TableViewController.h"
#include "ui/BKScreenFrame.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ManagedObject;
class ManagedObjectContext;
class TableViewCell;
} // namespace platform

// The base of every table screen: forms, lists and receipts. The twin of BKViewController with these
// differences: the bank logo is always shown; the title is set once when the view loads; the inbox
// screen's menu has no inbox entry; the table does not scroll while the menu is open; a logout leaves
// for the passcode screen at once without waiting for the answer; an expired login is shown under
// another title; a 400 error shows its own description and a time-out without a user code returns
// to registration. It also fetches the stored accounts for the forms' account picker.
class BKTableViewController : public platform::TableViewController, public BKScreenFrame {
public:
    explicit BKTableViewController(platform::TableViewStyle style = platform::TableViewStyle::Plain)
        : platform::TableViewController(style) {}
    std::string className() const override { return "BKTableViewController"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void btnSubMenu_tap(std::int64_t tag) override;
    void logoutServiceSeccess(BKLogoutService& service) override;

    // Every stored account (empty when there is none or the store cannot be read); remembers the
    // store's context in managedObjectContext.
    std::vector<std::shared_ptr<platform::ManagedObject>> loadAccountCounts();
    const std::shared_ptr<platform::ManagedObjectContext>& managedObjectContext() const { return context_; }
    void setManagedObjectContext(std::shared_ptr<platform::ManagedObjectContext> context) {
        context_ = std::move(context);
    }

protected:
    // What most table screens do when the drop-down menu opens: the keyboard closes.
    void closeKeyboardWhenMenuOpens(bool opening);
    // What the forms do: a tap anywhere on the table closes the keyboard (handleSingleTap) and still
    // reaches the row under it. Call once the view has loaded.
    void closeKeyboardOnTableTap();
    // The table tap of closeKeyboardOnTableTap: editing ends in the whole view.
    void handleSingleTap(platform::GestureRecognizer& recognizer);
    // A reused cell of `table` under `identifier`, or a new one of the default style; either way its text
    // label takes her text colour as it reads on her background (BKThemeTextColor). A screen that paints
    // the row in a colour of its own colours its text after.
    static std::shared_ptr<platform::TableViewCell> defaultStyleCell(platform::TableView& table,
                                                                     std::string_view identifier);

    platform::ViewController& frameScreen() override { return *this; }
    std::vector<MenuEntry> menuEntries() const override;
    void menuSlideChanged(bool opening) override;
    std::string helpKey() const override;
    bool helpShowsCoachMarks() const override { return false; }
    std::string_view sessionExpireTitleKey() const override;
    bool handleSpecialFailure(const platform::Error& error) override;

private:
    std::shared_ptr<platform::ManagedObjectContext> context_;
};
