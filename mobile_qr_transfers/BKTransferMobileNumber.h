#pragma once

#include "ui/BKContactNumberPicking.h"

#include <string>
#include <string_view>

// The transfer form's adjustments of a picked number: the contacts picker's loses its blanks and dashes
// and turns "+98" into "0"; the address-book picker's is kept as the contact holds it, and the send
// checks below clean it.
BKPickedNumberAdjustments BKTransferPickedNumberAdjustments();

// Keeps the digits, Persian and Arabic-Indic ones read as ASCII ones, and "+" in their order; everything
// else (blanks, letters, punctuation) goes.
std::string BKRemoveNonPhoneNumbers(std::string_view number);

// A destination mobile number after the transfer form's send checks.
struct BKCheckedMobileNumber {
    // What the form keeps whatever the verdict: the cleaned number, and for one longer than ten
    // characters its international form ("09" and nine digits become "+98" and the ten digits after
    // the "0"; a number beginning "98" gets a "+").
    std::string number;
    // "+", a digit from 1 to 9, then 9 to 11 digits.
    bool valid = false;

    bool operator==(const BKCheckedMobileNumber&) const = default;
};

// Cleans, rewrites and judges a typed or picked number. Checking a checked number again changes nothing.
BKCheckedMobileNumber BKCheckTransferMobileNumber(std::string_view number);
