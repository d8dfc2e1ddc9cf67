#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An IBAN's 24 digits as every IBAN entry is stored: a blank before every fourth digit, 29 characters
// in all ("0709 0000 ..."). The digits stay as they were typed (Persian ones too). Shown, it is written
// as every IBAN is, by BKIBAN::groupedText.
std::string BKStoredIBANForm(std::string_view digits);

// Whether a saved IBAN entry's number has the stored form's length (29 characters, counted in UTF-16
// units as Persian digits are too), so that BKIBANEntryInStoredForm gives the number itself.
bool BKIBANEntryIsInStoredForm(std::string_view number);

// A saved IBAN entry's number in the stored form: the number itself when it has the stored form's
// length; when it holds an IBAN as an earlier version wrote it ("IR" and the digits grouped as printed,
// "IR98 0012 3456 ...", or the 24 digits alone), its 24 digits, read as ASCII ones, in the stored form.
// Nothing when it holds no IBAN: an optional "IR" and 24 digits, blanks and dashes aside.
std::optional<std::string> BKIBANEntryInStoredForm(std::string_view number);

// One saved IBAN entry as the store holds it: its number and its name, none when it was saved without
// one.
struct BKSavedIBAN {
    std::string number;
    std::optional<std::string> name;
    bool operator==(const BKSavedIBAN&) const = default;
};

// What each of `entries` (every saved IBAN entry, in the store's order) is to become so that the IBANs
// an earlier version wrote in another form take the stored form (BKIBANEntryInStoredForm), no two
// entries hold one number while a form of the IBAN is free, and no name is lost: the entry as it is to
// be stored, or nothing for one merged into another. Runs in time linear in the entries.
//
// The entries of one IBAN (of one stored form) that carry the same name, or none, are one entry: the one
// holding the stored form, else the first, under that name; the unnamed ones join the name that holds
// the stored form, else the first name. The name holding the stored form keeps it, else the first name
// takes it. Each other name keeps the form it has, or, when another entry holds that form (twins an
// earlier rewrite made), takes the first form of the IBAN held by none: as printed ("IR98 0012 ..."),
// "IR" and its groups joined by "-", "IR" and its digits, its digits alone; when all of them are held, it
// keeps its own form beside the twin. An entry that holds no IBAN stays as it is.
std::vector<std::optional<BKSavedIBAN>> BKSavedIBANsInTheirForms(const std::vector<BKSavedIBAN>& entries);
