#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One person of the user's contacts, as a vCard gives it.
struct ContactCard {
    std::string givenName;
    std::string familyName;
    // The card's formatted name (FN); may be empty in a 3.0 card that has only N.
    std::string fullName;
    // The TEL values in the order of the card.
    std::vector<std::string> phoneNumbers;

    // The name a list shows: the formatted name, else the given and family names.
    std::string displayName() const;
};

// The cards of a vCard text (versions 3.0 and 4.0; folded lines; N, FN and TEL read, other
// properties ignored). A card that is malformed (no END, no or another VERSION, a line without a
// value, no name at all) is skipped; the cards around it are kept.
std::vector<ContactCard> parseVCards(std::string_view text);

// <data folder>/Contacts.vcf, where the user's contacts are kept.
std::filesystem::path contactsFile();

// The cards of contactsFile(); none when it is missing or unreadable.
std::vector<ContactCard> loadContacts();

} // namespace platform
