/*
 * Builds the modal contacts picker. create() makes the navigation controller and calls load(),
 * which picks the shape from the system version, reads the contact cards once and pushes a single
 * list screen. The list screen holds the picker weakly and reads its rows from the picker's
 * contacts on each table callback. A tap goes back to selectContactAt() and Cancel to cancel().
 * Both end paths set finished_ first, so only the first of them dismisses and reports, and each
 * reports only to the delegate matching shape_.
 */
#include "platform/services/ContactsPicker.h"

#include "platform/foundation/VersionCompare.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TableViewController.h"

namespace platform {

namespace {

// Puts ", " only between numbers: {"1", "2"} gives "1, 2", one number gives itself, and an empty
// list gives an empty string.
std::string joinedNumbers(const std::vector<std::string>& numbers) {
    std::string joined;
    for (const auto& number : numbers) {
        if (!joined.empty())
            joined += ", ";
        joined += number;
    }
    return joined;
}

// The one screen of the picker: a row a contact.
class ContactListScreen : public TableViewController {
public:
    std::string className() const override { return "ContactListScreen"; }

    // The screen and its Cancel button hold the picker weakly so they do not keep it alive; once
    // the picker is gone, Cancel does nothing.
    void attach(const std::shared_ptr<ContactsPicker>& picker) {
        picker_ = picker;
        setTitle("Contacts");
        navigationItem().setRightBarButtonItem(
            BarButtonItem::withTitle("Cancel", BarButtonItemStyle::Plain, [weak = picker_](BarButtonItem&) {
                if (auto picker = weak.lock())
                    picker->cancel();
            }));
    }

    int tableViewNumberOfRowsInSection(TableView&, int) override {
        auto picker = picker_.lock();
        // With the picker gone the table shows no rows.
        return picker ? static_cast<int>(picker->contacts().size()) : 0;
    }

    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView&, IndexPath indexPath) override {
        auto picker = picker_.lock();
        const bool withNumbers = picker && picker->shape() == ContactsPickerShape::Contacts;
        // The style is chosen before the bounds check, so an out-of-range row still gets an empty
        // cell of the right style.
        auto cell = View::make<TableViewCell>(withNumbers ? TableViewCellStyle::Subtitle
                                                          : TableViewCellStyle::Default);
        if (!picker || indexPath.row < 0 ||
            static_cast<std::size_t>(indexPath.row) >= picker->contacts().size())
            return cell;
        const auto& contact = picker->contacts()[static_cast<std::size_t>(indexPath.row)];
        cell->textLabel()->setText(contact.displayName());
        if (withNumbers)
            cell->detailTextLabel()->setText(joinedNumbers(contact.phoneNumbers));
        return cell;
    }

    void tableViewDidSelectRowAtIndexPath(TableView&, IndexPath indexPath) override {
        // Negative rows are dropped here; rows past the end are dropped by selectContactAt().
        if (auto picker = picker_.lock(); picker && indexPath.row >= 0)
            picker->selectContactAt(static_cast<std::size_t>(indexPath.row));
    }

private:
    std::weak_ptr<ContactsPicker> picker_;
};

} // namespace

ContactsPickerShape contactsPickerShapeOfThisDevice() {
    return versionIsAtLeast(DeviceProfile::current().systemVersion, "9.0") ? ContactsPickerShape::Contacts
                                                                           : ContactsPickerShape::AddressBook;
}

std::shared_ptr<ContactsPicker> ContactsPicker::create() {
    auto picker = ViewController::make<ContactsPicker>();
    // load() calls shared_from_this(), which needs a shared_ptr to own the picker already, so it
    // cannot run in the constructor.
    picker->load();
    return picker;
}

void ContactsPicker::load() {
    shape_ = contactsPickerShapeOfThisDevice();
    contacts_ = loadContacts();
    auto list = ViewController::make<ContactListScreen>();
    // shared_from_this() gives the base type, hence the cast.
    list->attach(std::static_pointer_cast<ContactsPicker>(shared_from_this()));
    setViewControllers({list}, false);
}

void ContactsPicker::selectContactAt(std::size_t index) {
    if (finished_ || index >= contacts_.size())
        return;
    // Set before dismissing and calling out, so a delegate that calls selectContactAt() or
    // cancel() again finds the picker finished.
    finished_ = true;
    // self keeps the picker alive through the dismissal and the delegate call, even if those drop
    // every other owner.
    auto self = std::static_pointer_cast<ContactsPicker>(shared_from_this());
    // The card is copied, so the values passed on do not refer into contacts_ while the dismissal
    // and the delegate run.
    const ContactCard card = contacts_[index];
    dismissViewControllerAnimated(true);
    // Only the delegate of shape_ is told; if it is unset or expired, the picker still dismisses
    // but nobody hears of the pick.
    if (shape_ == ContactsPickerShape::AddressBook) {
        if (auto delegate = peoplePickerDelegate())
            delegate->peoplePickerDidSelectPerson(
                *this, AddressBookPerson{card.givenName, card.familyName, card.phoneNumbers});
    } else if (auto delegate = contactDelegate()) {
        delegate->contactPickerDidSelectContact(
            *this, PickedContact{card.givenName, card.familyName, card.phoneNumbers});
    }
}

void ContactsPicker::cancel() {
    if (finished_)
        return;
    finished_ = true;
    auto self = std::static_pointer_cast<ContactsPicker>(shared_from_this());
    dismissViewControllerAnimated(true);
    if (shape_ == ContactsPickerShape::AddressBook) {
        if (auto delegate = peoplePickerDelegate())
            delegate->peoplePickerDidCancel(*this);
    } else if (auto delegate = contactDelegate()) {
        delegate->contactPickerDidCancel(*this);
    }
}

} // namespace platform
