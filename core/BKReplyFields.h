#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Text routines that every command applies to the data fields of a server reply. Fields come in and go
// out as UTF-8. Where a routine counts characters or takes a character's code, a character is one UTF-16
// code unit, as on the phone platform: a character beyond the Basic Multilingual Plane counts as two, and
// bytes that are not valid UTF-8 read as U+FFFD. No routine reads past the end of its input, whatever
// the server sent.

// Turns a field whose characters carry pairs of decimal digits back into the digits. A character whose
// code is 0 to 9 gives "0" and that digit; any larger code gives all of its digits, so the codes 12, 5
// and 99 give "120599" and the code 123 gives "123". An empty field gives "".
std::string unpackDigitPairs(std::string_view field);

// Reads a field whose first character marks the form of the number that follows in digit pairs. The
// marker is always dropped and the rest is unpacked as by unpackDigitPairs; with the marker "p" the
// number has an odd count of digits, so the first digit of the result is dropped too. Any other marker
// keeps the result whole. An empty field, and "p" with nothing behind it, give "".
std::string unpackMarkedDigitPairs(std::string_view field);

// Removes the zeros that pad a fixed-width number. A text that does not begin with "0" comes back
// unchanged. Otherwise the rest behind that "0" is taken: when it holds no digit "1" to "9" (it is empty
// or only zeros) the result is "0", else the result is the rest from its first such digit on. The server
// sends digits only; for anything else the rule still holds and never overflows, whatever the length.
std::string stripLeadingZeros(std::string_view text);

// Puts "," before every third character counted from the right: "1234567" gives "1,234,567", "123" stays
// "123" and "" stays "". Meant for a run of ASCII digits: a sign, a decimal point or a separator already
// in the text is grouped like a digit.
std::string groupThousands(std::string_view digits);

// The date yyyymmdd that starts at `at` in decoded digits, shown "yyyy/mm/dd", and the time hhmmss,
// shown "hh:mm:ss". Each piece takes its places in order and takes what the digits hold of them, so a
// text that ends early gives short or empty pieces ("1403052" gives "1403/05/2", and a start past the
// end "//"); a caller that needs the whole form checks the length first.
std::string dateWithSlashes(const std::string& digits, std::size_t at);
std::string timeWithColons(const std::string& digits, std::size_t at);
// A time of day the bank sent as digits, written as timeWithColons writes it when it is six digits
// ("103015" gives "10:30:15"); digits of any other length stay as they came.
std::string timeOfDayText(const std::string& digits);

// Splits a field into its first character (one UTF-16 code unit, as above) and the rest, for fields
// that lead with a flag, a sign or a letter before a packed number. Nothing for an empty field.
std::optional<std::pair<std::string, std::string>> splitFirstCharacter(std::string_view field);
