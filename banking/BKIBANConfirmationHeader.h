#pragma once

#include "core/BKAmount.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class View;
} // namespace platform

// The header above the passwords of a confirmation that sends money to an IBAN (an interbank transfer,
// the payment of a loan held in another bank): the order worded, then the request for the token or the
// password.

// The text: the template `templateKey` filled with the amount (grouped), the source account, the
// customer's name and the destination, then, on a line of its own,
// "APPLICATION_UI_PLEASEENTERTOKENORPASSWORD".
std::string BKIBANConfirmationHeaderText(std::string_view templateKey, const BKAmount& amount,
                                         const std::string& source, const std::string& customerName,
                                         const std::string& destination);

// A band `width` wide and `height` high holding the text centred in the language font, on up to `lines`
// lines, 10 points from the top and from each side and as high as the band, on a clear background. The table
// gives the section its own height, which the band may exceed.
std::shared_ptr<platform::View> BKIBANConfirmationHeader(double width, double height, int lines,
                                                         const std::string& text);

// The IBAN's digits, without the "IR" in front, as the bank takes them.
std::string BKIBANDigits(const std::string& iban);
