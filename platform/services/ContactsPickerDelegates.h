#pragma once

#include <string>
#include <vector>

namespace platform {

class ContactsPicker;

// A person as the address-book shape of the picker reports it (systems before 9.0).
struct AddressBookPerson {
    std::string firstName;
    std::string lastName;
    // The phone values in the order of the card.
    std::vector<std::string> phoneValues;
};

// The delegate of the address-book shape. Both messages come after the picker began to dismiss.
class PeoplePickerDelegate {
public:
    virtual ~PeoplePickerDelegate() = default;
    virtual void peoplePickerDidCancel(ContactsPicker&) {}
    virtual void peoplePickerDidSelectPerson(ContactsPicker&, const AddressBookPerson&) {}
};

// A contact as the contacts shape of the picker reports it (systems from 9.0).
struct PickedContact {
    std::string givenName;
    std::string familyName;
    std::vector<std::string> phoneNumbers;
};

// The delegate of the contacts shape. Both messages come after the picker began to dismiss.
class ContactPickerDelegate {
public:
    virtual ~ContactPickerDelegate() = default;
    virtual void contactPickerDidCancel(ContactsPicker&) {}
    virtual void contactPickerDidSelectContact(ContactsPicker&, const PickedContact&) {}
};

} // namespace platform
