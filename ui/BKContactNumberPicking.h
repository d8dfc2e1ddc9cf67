#pragma once

#include "platform/services/ContactsPickerDelegates.h"
#include "platform/view/ActionSheetDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class AlertController;
class ContactsPicker;
class Label;
class View;
class ViewController;
} // namespace platform

// What a screen does to a number picked from the contacts before it keeps it, one rule for each
// picker: the contacts picker (systems from 9.0) and the address-book picker (before 9.0).
struct BKPickedNumberAdjustments {
    using Adjustment = std::string (*)(const std::string& number);
    // Applied to every number of the contact at once; the sheet of several numbers offers them so.
    Adjustment contactsPath;
    // Applied to the one number, or to the sheet button chosen; the sheet offers them as held.
    Adjustment addressBookPath;
};

// The adjustments screens use: the number as the contact holds it; "+98" turned into "0"; blanks and
// "-" removed and then "+98" turned into "0".
std::string BKNumberAsHeld(const std::string& number);
std::string BKNumberWithLocalPrefix(const std::string& number);
std::string BKNumberWithoutSeparatorsWithLocalPrefix(const std::string& number);

// A mobile number taken from the device's contacts, the way every screen with a mobile-number field
// offers it. The screen derives from this class beside its screen base, names its two adjustments, and
// answers contactPickingScreen (itself) and takePickedNumber (the number to send and the field's text).
//
// - openContacts (the screen's "APPLICATION_UI_SELECTFROMCONTACTLIST" row) presents the picker of the
//   device's system version, the screen as its delegate; the address-book picker is kept in picker().
// - A picked contact gives fullName, "%@ %@" of its given and family names (a missing one empty), and:
//   no number: the alert "APPLICATION_UI_CONTACTDOESNOTHAVEANYPHONENUMBER" and the owner line emptied,
//   the number kept; one number: taken (after the path's adjustment) and the owner line shows
//   "APPLICATION_UI_MOBILEOWNERNAME" and the name; several: a sheet of the numbers with
//   "APPLICATION_UI_CANCEL", whose choice is taken as one number is. The address-book path's sheet
//   ("APPLICATION_UI_PLEASESELECTMOBILENUMBERFROMLIST", cancel last at cancelButtonInActionSheetIndex)
//   is restyled as it shows (the language font, its buttons 2 points smaller); the contacts path's is an
//   action-sheet alert controller, cancel first, pointing on a tablet at the middle of the view's
//   bottom edge.
// - A picked number is not checked: the screen's send checks judge it. Its Persian and Arabic-Indic
//   digits are taken as ASCII ones, as the mobile field reads typed ones (ui/BKDigitFields.h).
// - The owner line lives in the footer the screen's table asks for (ownerLineFooter); a footer made
//   again shows the line it had.
// The pickers close themselves before they report. Main thread only.
class BKContactNumberPicking : public platform::PeoplePickerDelegate,
                               public platform::ContactPickerDelegate,
                               public platform::ActionSheetDelegate {
public:
    // The address-book sheet's buttons take the language font this much smaller.
    static constexpr double kSheetButtonFontReduction = 2;

    const std::string& fullName() const { return fullName_; }
    // The owner line's label in the last footer made; null before.
    const std::shared_ptr<platform::Label>& contactName() const { return contactName_; }
    // The text the owner line shows ("" while none).
    const std::string& ownerLine() const { return ownerLine_; }
    const std::shared_ptr<platform::ContactsPicker>& picker() const { return picker_; }
    int cancelButtonInActionSheetIndex() const { return cancelButtonInActionSheetIndex_; }

    // Presents the picker of this device's system version over the screen.
    void openContacts();
    // A view `width` wide and `height` high holding the owner line, 10 points in from either side; it
    // becomes contactName.
    std::shared_ptr<platform::View> ownerLineFooter(double width, double height);
    // Empties the owner line (a screen does so when its mobile field begins editing, if it wants).
    void clearOwnerLine();

    // --- Address-book picker ----------------------------------------------------------------------
    void peoplePickerDidSelectPerson(platform::ContactsPicker& picker,
                                     const platform::AddressBookPerson& person) override;
    void displayPerson(const platform::AddressBookPerson& person);
    void willPresentActionSheet(platform::ActionSheet& actionSheet) override;
    void actionSheetClickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;

    // --- Contacts picker ----------------------------------------------------------------------------
    void contactPickerDidSelectContact(platform::ContactsPicker& picker,
                                       const platform::PickedContact& contact) override;

protected:
    explicit BKContactNumberPicking(BKPickedNumberAdjustments adjustments) : adjustments_(adjustments) {}
    ~BKContactNumberPicking() override = default;

    // The screen that presents the pickers and sheets: the object itself.
    virtual platform::ViewController& contactPickingScreen() = 0;
    // `number`, adjusted, is the number to send now and the mobile field's text.
    virtual void takePickedNumber(const std::string& number) = 0;

private:
    void showOwnerLine(std::string line);
    // An adjusted number is kept and its owner named.
    void take(const std::string& number);
    // A contact without numbers: said in an alert; the owner line is emptied.
    void sayNoNumber();
    void offerAddressBookNumbers(const std::vector<std::string>& numbers);
    void offerContactNumbers(const std::vector<std::string>& numbers);

    BKPickedNumberAdjustments adjustments_;
    std::string fullName_;
    std::string ownerLine_;
    std::shared_ptr<platform::Label> contactName_;
    std::shared_ptr<platform::ContactsPicker> picker_;
    int cancelButtonInActionSheetIndex_ = -1;
};
