/*
 * Lets a screen fill its mobile field from the device's contacts and show the owner's name beside
 * it. openContacts presents whichever picker the platform gives. The address-book shape reports a
 * person to displayPerson; the contacts shape reports a contact to contactPickerDidSelectContact.
 * Either path sets fullName_, adjusts numbers through adjustments_, and then takes a single number
 * at once, offers several in a sheet, or warns when there is none. take hands the number to
 * takePickedNumber and writes the owner line, which the footer label shows once ownerLineFooter
 * has built it.
 */
#include "ui/BKContactNumberPicking.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/services/ContactsPicker.h"
#include "platform/view/ActionSheet.h"
#include "platform/view/AlertController.h"
#include "platform/view/AlertView.h"
#include "platform/view/Label.h"
#include "platform/view/View.h"
#include "platform/view/ViewController.h"
#include "ui/BKActionSheetLook.h"
#include "ui/BKTheme.h"

namespace {

constexpr double kOwnerLineInset = 10;

} // namespace

// Returns the number unchanged.
std::string BKNumberAsHeld(const std::string& number) {
    return number;
}

// Replaces "+98" with "0", so "+98912" becomes "0912".
std::string BKNumberWithLocalPrefix(const std::string& number) {
    return platform::replacingOccurrences(number, "+98", "0");
}

// Spaces and hyphens go first, so a prefix split by a separator is still found: "+98 912-345"
// becomes "+98912345", then "0912345".
std::string BKNumberWithoutSeparatorsWithLocalPrefix(const std::string& number) {
    const std::string bare =
        platform::replacingOccurrences(platform::replacingOccurrences(number, " ", ""), "-", "");
    return BKNumberWithLocalPrefix(bare);
}

// --- Opening and the owner line ---------------------------------------------------------------------

void BKContactNumberPicking::openContacts() {
    auto& screen = contactPickingScreen();
    // The screen itself becomes the picker's delegate. The cast yields null if the screen object
    // is not a BKContactNumberPicking.
    auto self = std::dynamic_pointer_cast<BKContactNumberPicking>(screen.shared_from_this());
    auto picker = platform::ContactsPicker::create();
    // Only the address-book picker is kept in picker_; the contacts picker is not stored here.
    if (picker->shape() == platform::ContactsPickerShape::AddressBook) {
        picker->setPeoplePickerDelegate(self);
        picker_ = picker;
    } else {
        picker->setContactDelegate(self);
    }
    screen.presentViewController(picker, true);
}

// Each call replaces contactName_, so later owner lines reach only the latest label. The current
// ownerLine_ is shown at once, so a footer built after a pick still shows the owner.
std::shared_ptr<platform::View> BKContactNumberPicking::ownerLineFooter(double width, double height) {
    auto footer = platform::View::make<platform::View>(platform::Rect(0, 0, width, height));
    auto label = platform::View::make<platform::Label>(
        platform::Rect(kOwnerLineInset, 0, width - 2 * kOwnerLineInset, height));
    label->setTextColor(BKThemeTextColor());
    label->setBackgroundColor(platform::Color::clear());
    label->setNumberOfLines(0);
    label->setTextAlignment(BKLanguageTextAlignment());
    label->setFont(BKLanguageFont());
    label->setText(ownerLine_);
    footer->addSubview(label);
    contactName_ = label;
    return footer;
}

void BKContactNumberPicking::showOwnerLine(std::string line) {
    ownerLine_ = std::move(line);
    // Before any footer exists, the line is only stored, and it appears when the footer is built.
    if (contactName_)
        contactName_->setText(ownerLine_);
}

void BKContactNumberPicking::clearOwnerLine() {
    showOwnerLine("");
}

void BKContactNumberPicking::take(const std::string& number) {
    // A contact may hold the number in Persian digits: it enters the mobile field as the field reads
    // typed digits.
    takePickedNumber(platform::withAsciiDigits(number));
    // The owner line is the caption and the fullName_ of the last picked person or contact, joined
    // by one space.
    showOwnerLine(
        platform::formatTemplate("%@ %@", {BKLocalizedString("APPLICATION_UI_MOBILEOWNERNAME"), fullName_}));
}

void BKContactNumberPicking::sayNoNumber() {
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION1"),
                                BKLocalizedString("APPLICATION_UI_CONTACTDOESNOTHAVEANYPHONENUMBER"), nullptr,
                                BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
    // Clearing keeps an earlier owner's name from staying beside a field that was not refilled.
    clearOwnerLine();
}

// --- Address-book picker ----------------------------------------------------------------------------

void BKContactNumberPicking::peoplePickerDidSelectPerson(platform::ContactsPicker&,
                                                         const platform::AddressBookPerson& person) {
    displayPerson(person);
}

void BKContactNumberPicking::displayPerson(const platform::AddressBookPerson& person) {
    // An empty first or last name still leaves the joining space in the name.
    fullName_ = platform::formatTemplate("%@ %@", {person.firstName, person.lastName});
    // Address-book numbers are adjusted only when taken. A lone number is adjusted here, while
    // several are listed raw and adjusted after the sheet tap.
    const auto& numbers = person.phoneValues;
    if (numbers.empty())
        sayNoNumber();
    else if (numbers.size() == 1)
        take(adjustments_.addressBookPath(numbers.front()));
    else
        offerAddressBookNumbers(numbers);
}

void BKContactNumberPicking::offerAddressBookNumbers(const std::vector<std::string>& numbers) {
    auto& screen = contactPickingScreen();
    auto self = std::dynamic_pointer_cast<BKContactNumberPicking>(screen.shared_from_this());
    auto sheet = platform::ActionSheet::create(
        BKLocalizedString("APPLICATION_UI_PLEASESELECTMOBILENUMBERFROMLIST"), self, "", "");
    for (const auto& number : numbers)
        sheet->addButtonWithTitle(number);
    // The cancel button is added after the numbers, so its index follows theirs: with three
    // numbers it is 3. It is kept to tell a cancel apart from a number.
    cancelButtonInActionSheetIndex_ = sheet->addButtonWithTitle(BKLocalizedString("APPLICATION_UI_CANCEL"));
    sheet->setCancelButtonIndex(cancelButtonInActionSheetIndex_);
    // The picker has closed itself by now, so the sheet belongs to the screen.
    sheet->showInView(screen.view());
}

void BKContactNumberPicking::willPresentActionSheet(platform::ActionSheet& actionSheet) {
    // Restyles the sheet's buttons at a reduced font size before it is shown.
    BKRestyleActionSheet(actionSheet, kSheetButtonFontReduction);
}

void BKContactNumberPicking::actionSheetClickedButtonAtIndex(platform::ActionSheet& actionSheet,
                                                             int buttonIndex) {
    // The button title is the raw number shown in the sheet, so the address-book adjustment is
    // applied here; a cancel takes nothing.
    if (buttonIndex != cancelButtonInActionSheetIndex_)
        take(adjustments_.addressBookPath(actionSheet.buttonTitleAtIndex(buttonIndex)));
}

// --- Contacts picker --------------------------------------------------------------------------------

void BKContactNumberPicking::contactPickerDidSelectContact(platform::ContactsPicker&,
                                                           const platform::PickedContact& contact) {
    fullName_ = platform::formatTemplate("%@ %@", {contact.givenName, contact.familyName});
    std::vector<std::string> numbers;
    // Unlike the address-book path, every number is adjusted before counting, so sheet titles are
    // already adjusted and are taken as they stand.
    for (const auto& number : contact.phoneNumbers)
        numbers.push_back(adjustments_.contactsPath(number));
    if (numbers.empty())
        sayNoNumber();
    else if (numbers.size() == 1)
        take(numbers.front());
    else
        offerContactNumbers(numbers);
}

void BKContactNumberPicking::offerContactNumbers(const std::vector<std::string>& numbers) {
    auto& screen = contactPickingScreen();
    auto presenter = std::static_pointer_cast<platform::ViewController>(screen.shared_from_this());
    // The closure holds the screen only weakly, so an open sheet does not keep the screen alive.
    std::weak_ptr<BKContactNumberPicking> weakSelf =
        std::dynamic_pointer_cast<BKContactNumberPicking>(screen.shared_from_this());
    // Untitled sheet, with the cancel action first and then one action per adjusted number.
    auto choice = platform::AlertController::actionSheetWithTitle("");
    choice->addAction(platform::AlertAction::actionWithTitle(BKLocalizedString("APPLICATION_UI_CANCEL"),
                                                             platform::AlertActionStyle::Cancel));
    for (const auto& number : numbers) {
        choice->addAction(platform::AlertAction::actionWithTitle(
            number, platform::AlertActionStyle::Default, [weakSelf](const platform::AlertAction& action) {
                // If the screen has been released, a tap on a number does nothing.
                if (auto self = weakSelf.lock())
                    self->take(action.title());
            }));
    }
    const auto view = screen.view();
    choice->setSourceView(view);
    // A 1-by-1 anchor at the bottom middle of the screen's view; for a 320 by 568 view it sits at
    // (160, 568).
    choice->setSourceRect(platform::Rect(view->bounds().width() / 2, view->bounds().height(), 1, 1));
    choice->presentFromScreen(presenter, true);
}
