#pragma once

#include <optional>
#include <string>
#include <string_view>

// The country code goes in front of the mobile number into the "mobile" pair of every request, so it
// holds ASCII digits only, at most three of them. The empty code is allowed: a field reduced to "+"
// leaves the number without a country code.

// The country code that the country-code field's new text gives: the digits after its leading "+". Nothing
// when the field must refuse the text: it does not begin with "+", holds anything but ASCII digits after
// it, or more than three of them (so the field never loses its "+").
std::optional<std::string> BKCountryCodeOfFieldText(std::string_view fieldText);

// Whether a calling code reported by a country picker may become the country code: at most three ASCII
// digits, the empty code included.
bool BKIsAcceptableCountryCode(std::string_view code);
