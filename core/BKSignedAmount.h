#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pieces of an amount field of a balance or statement reply: an optional sign ("+" or "-") in
// front of the number. Replies are outside input: every read here is bounded.
struct BKSignedAmount {
    // "+", "-" or "" when the field carries no sign.
    std::string sign;
    // What follows the sign, as the caller reads it (decoded digits or plain text).
    std::string number;
};

// Splits a field into its leading sign and the rest, which is returned undecoded. Nothing when nothing
// follows the sign (an empty field included).
std::optional<BKSignedAmount> BKSplitLeadingSign(std::string_view field);

// A field of an optional sign and a marked packed number: the sign, then the number's digits. Nothing
// when nothing follows the sign or when the number decodes to no digit.
std::optional<BKSignedAmount> BKReadSignedMarkedNumber(std::string_view field);

// True when texts are worded in English (the settings' language is not Persian).
bool BKIsEnglishWording();

// The sign and the amount as two format arguments in the language's reading order: the sign first in
// English, after the amount in Persian.
std::vector<std::string> BKSignAndAmountArguments(const std::string& sign, const std::string& amount);
