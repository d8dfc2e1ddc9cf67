#pragma once

#include "testing/bank_server/CommandContext.h"

#include <string_view>
#include <variant>

namespace test_bank {

// A card command's card, or the reply that refuses the request.
using CardOrRefusal = std::variant<Card*, BankReply>;

// How a card command may be authorised.
enum class CardPassword {
    SecondPin,
    // The second PIN or, for a card that has one, its four-digit PIN.
    SecondPinOrPin,
};

// Finds the customer's card of a card command "WORD CARD PASSWORD": refuses a malformed request, a card
// that is not the customer's or a wrong password ("reset.wrongcard"), and a card blocked as lost
// ("card.blocked").
CardOrRefusal cardOfRequest(const CommandContext& context, std::string_view replyCommand,
                            CardPassword password);

} // namespace test_bank
