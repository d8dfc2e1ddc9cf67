#pragma once

#include "platform/services/ContactCard.h"
#include "platform/services/ContactsPickerDelegates.h"
#include "platform/view/NavigationController.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Which delegate a picker talks to: the address-book shape before system version "9.0", the
// contacts shape from it on.
enum class ContactsPickerShape { AddressBook, Contacts };

// The shape the device's system version (DeviceProfile::current()) asks for.
ContactsPickerShape contactsPickerShapeOfThisDevice();

// The contacts picker a screen presents modally: a navigation controller whose one screen lists the
// names of the user's contacts (read from Contacts.vcf when the picker is made) with a Cancel
// button. A tap on a name, or Cancel, dismisses the picker and then tells the delegate of the
// picker's shape; the other delegate hears nothing. In the contacts shape each row shows the
// contact's phone numbers under the name, and nothing else of the card. It finishes once.
// Delegates are held weakly. Main thread only.
class ContactsPicker : public NavigationController {
public:
    static std::shared_ptr<ContactsPicker> create();
    // Made through create() (or make<ContactsPicker>() and then load()).
    ContactsPicker() = default;
    std::string className() const override { return "ContactsPicker"; }

    ContactsPickerShape shape() const { return shape_; }
    const std::vector<ContactCard>& contacts() const { return contacts_; }

    std::shared_ptr<PeoplePickerDelegate> peoplePickerDelegate() const { return peopleDelegate_.lock(); }
    void setPeoplePickerDelegate(const std::shared_ptr<PeoplePickerDelegate>& delegate) {
        peopleDelegate_ = delegate;
    }
    std::shared_ptr<ContactPickerDelegate> contactDelegate() const { return contactDelegate_.lock(); }
    void setContactDelegate(const std::shared_ptr<ContactPickerDelegate>& delegate) {
        contactDelegate_ = delegate;
    }

    // What a tap on row `index` and on Cancel do.
    void selectContactAt(std::size_t index);
    void cancel();
    bool isFinished() const { return finished_; }

    // Reads the contacts and the shape, and puts up the list screen.
    void load();

private:
    ContactsPickerShape shape_ = ContactsPickerShape::Contacts;
    std::vector<ContactCard> contacts_;
    std::weak_ptr<PeoplePickerDelegate> peopleDelegate_;
    std::weak_ptr<ContactPickerDelegate> contactDelegate_;
    bool finished_ = false;
};

} // namespace platform
