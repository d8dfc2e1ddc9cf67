/*
 * Gives table screens their shared behaviour: navigation items and the title on load, theme
 * colours on every appearance, and a hook when the screen disappears. It also overrides the menu,
 * help and failure handling. It fetches stored accounts while keeping the store's context, and
 * offers helpers for closing the keyboard and for making default-style cells.
 */
#include "ui/BKTableViewController.h"

#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKTheme.h"

namespace {
// Codes compared against platform::Error::code in handleSpecialFailure.
constexpr long kBadRequest = 400;
constexpr long kTimedOut = -1001;
} // namespace

void BKTableViewController::viewDidLoad() {
    platform::TableViewController::viewDidLoad();
    buildNavigationBarItems(true);
    setTitle(localizedScreenTitle());
}

void BKTableViewController::viewWillAppear(bool animated) {
    platform::TableViewController::viewWillAppear(animated);
    // Colours are applied on every appearance, not only on load.
    applyThemeColors();
}

void BKTableViewController::viewDidDisappear(bool animated) {
    platform::TableViewController::viewDidDisappear(animated);
    screenDidDisappear();
}

std::vector<BKScreenFrame::MenuEntry> BKTableViewController::menuEntries() const {
    // The inbox has no inbox entry; the others keep their actions.
    if (className() == "BKMessageViewController")
        return {
            {"APPLICATION_UI_CHECKVERSION", 1}, {"APPLICATION_UI_ABOUTUS", 2}, {"APPLICATION_UI_LOGOUT", 3}};
    return BKScreenFrame::menuEntries();
}

void BKTableViewController::menuSlideChanged(bool opening) {
    // Opening the menu stops scrolling and closing it restores scrolling; with no table, nothing
    // changes.
    if (auto table = tableView())
        table->setScrollEnabled(!opening);
}

void BKTableViewController::btnSubMenu_tap(std::int64_t tag) {
    // Tag 3 is the logout entry in the list above; every other tag goes to the base.
    if (tag != 3) {
        BKScreenFrame::btnSubMenu_tap(tag);
        return;
    }
    // A table screen leaves at once; the command's transfer keeps it alive until the server has
    // answered, and the answer reaches nobody.
    sendLogout();
    stopActivityIndicator();
    goToLoginPage();
}

void BKTableViewController::logoutServiceSeccess(BKLogoutService&) {}

std::string BKTableViewController::helpKey() const {
    const auto name = className();
    // These three screens take their help key as their class name followed by a fixed suffix;
    // every other screen uses its bare class name.
    if (name == "BKMobileViewController" || name == "BKVerifyViewController" ||
        name == "BKPassCodeViewController")
        return name + "ROVANTA";
    return name;
}

std::string_view BKTableViewController::sessionExpireTitleKey() const {
    return "APPLICATION_UI_ATTENTION1";
}

// Returns true when the failure was handled here, and false to let the base handle it.
bool BKTableViewController::handleSpecialFailure(const platform::Error& error) {
    if (error.code == kBadRequest) {
        showPlainAlert("APPLICATION_UI_ATTENTION", error.description, "APPLICATION_UI_CANCEL");
        return true;
    }
    // A time-out redirects only while the shared utility's Code() is empty; otherwise false is
    // returned.
    if (error.code == kTimedOut && BKUtility::sharedUtility().Code().empty()) {
        showMobilePage();
        return true;
    }
    return false;
}

std::vector<std::shared_ptr<platform::ManagedObject>> BKTableViewController::loadAccountCounts() {
    // The context is stored even when null, so managedObjectContext reflects the latest attempt.
    context_ = BKUtility::sharedUtility().managedObjectContext();
    if (!context_)
        return {};
    platform::Error error;
    // Requests the Account entity with its remaining request fields empty or zero.
    return context_->executeFetchRequest(platform::FetchRequest{Account::kEntityName, std::nullopt, {}, 0},
                                         &error);
}

void BKTableViewController::closeKeyboardWhenMenuOpens(bool opening) {
    // Only opening the menu ends editing; closing it leaves the keyboard as it is.
    if (opening)
        view()->endEditing(true);
}

void BKTableViewController::closeKeyboardOnTableTap() {
    // A weak pointer keeps the recognizer's closure, held by the table, from keeping the screen
    // alive.
    const std::weak_ptr<BKTableViewController> weakSelf =
        std::static_pointer_cast<BKTableViewController>(shared_from_this());
    auto tap = platform::TapGestureRecognizer::create([weakSelf](platform::GestureRecognizer& recognizer) {
        if (auto screen = weakSelf.lock())
            screen->handleSingleTap(recognizer);
    });
    // Touches still reach the table, so selecting a row keeps working beside the tap.
    tap->setCancelsTouchesInView(false);
    // Needs tableView() to exist, which is why this runs only after the view has loaded.
    tableView()->addGestureRecognizer(tap);
}

void BKTableViewController::handleSingleTap(platform::GestureRecognizer&) {
    view()->endEditing(true);
}

std::shared_ptr<platform::TableViewCell>
BKTableViewController::defaultStyleCell(platform::TableView& table, std::string_view identifier) {
    auto cell = table.dequeueReusableCellWithIdentifier(std::string(identifier));
    if (!cell)
        cell = platform::View::make<platform::TableViewCell>(platform::TableViewCellStyle::Default,
                                                             std::string(identifier));
    // Both reused and new cells take the theme's text colour, which replaces any colour a reused
    // cell carried.
    cell->textLabel()->setTextColor(BKThemeTextColor());
    return cell;
}
