#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The checks that the payment forms share. Each answers the localised text of its failure, "" when the
// value passes, so that a form can join its failures in one alert. Lengths count UTF-16 units.

// An identifier the customer gives (a bill's, a service's, a payment's): `missingKey` when it is empty,
// `wrongKey` when its length is outside `shortest` to `longest`. Only the length is tested.
std::string BKPaymentIdentifierFailure(std::string_view identifier, std::size_t shortest, std::size_t longest,
                                       std::string_view missingKey, std::string_view wrongKey);

// The card's second password on a payment's confirmation: none, or of a length outside `shortest` to
// `longest`.
std::string BKSecondPasswordFailure(std::string_view password, std::size_t shortest, std::size_t longest);
