#pragma once

#include <optional>
#include <string>
#include <vector>

// One saved IBAN entry as the store holds it: its number and its name, none when it was saved without
// one.
struct BKSavedIBAN {
    std::string number;
    std::optional<std::string> name;
    bool operator==(const BKSavedIBAN&) const = default;
};

// What each of `entries` (every saved IBAN entry, in the store's order) is to become so that the IBANs
// an earlier version wrote in another form take the stored form (BKIBANEntryInStoredForm), no two entries
// hold one number and no name is lost: the entry as it is to be stored, or nothing for one merged into
// another. Runs in time linear in the entries.
//
// The entries of one IBAN (of one stored form) that carry the same name, or none, are one entry: the one
// holding the stored form, else the first, under that name; the unnamed ones join the name that holds
// the stored form, else the first name. The name holding the stored form keeps it, else the first name
// takes it. Each other name keeps the form it has, or, when another entry holds that form (twins an
// earlier rewrite made), takes the first form of the IBAN held by none: as printed ("IR98 0012 ..."),
// "IR" and its groups joined by "-", "IR" and its digits, its digits alone. An entry that holds no IBAN
// stays as it is.
std::vector<std::optional<BKSavedIBAN>> BKSavedIBANsInTheirForms(const std::vector<BKSavedIBAN>& entries);
