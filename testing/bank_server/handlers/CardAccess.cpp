/*
 * Authorises a card command in a fixed order. The request's shape is checked first. Card
 * existence, ownership and password then share one refusal. The blocked flag comes last, so
 * "card.blocked" reaches only the owner who knows the password.
 */
#include "testing/bank_server/handlers/CardAccess.h"

namespace test_bank {

CardOrRefusal cardOfRequest(const CommandContext& context, std::string_view replyCommand,
                            CardPassword password) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return BankReply{200, std::string(kRequestIncorrect)};
    }
    Card* card = context.data.findCard(context.fields[0]);
    const std::string& given = context.fields[1];
    const bool passwordFits =
        card != nullptr && (card->secondPin == given || (password == CardPassword::SecondPinOrPin &&
                                                         !card->pin.empty() && card->pin == given));
    if (card == nullptr || card->ownerMobile != context.customer->mobile || !passwordFits) {
        return BankReply{200, replyText(replyCommand, kActionRefused, "reset.wrongcard")};
    }
    if (card->blocked) {
        return BankReply{200, replyText(replyCommand, kActionRefused, "card.blocked")};
    }
    return card;
}

} // namespace test_bank
