#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <algorithm>

namespace test_bank {

namespace {

constexpr std::size_t kCardDigits = 16;
// The numbers the bank gives source cards: this prefix, then a count padded to sixteen digits.
constexpr std::string_view kTokenPrefix = "9955";

// The number the execution must name the card by; one per card, made on its first inquiry.
std::string tokenOf(BankData& data, const Card& card) {
    const auto known = std::find_if(data.cardTokens.begin(), data.cardTokens.end(),
                                    [&](const CardToken& token) { return token.cardNumber == card.number; });
    if (known != data.cardTokens.end()) {
        return known->token;
    }
    const std::string count = std::to_string(data.cardTokens.size() + 1);
    std::string token = std::string(kTokenPrefix) +
                        std::string(kCardDigits - kTokenPrefix.size() - count.size(), '0') + count;
    data.cardTokens.push_back({token, card.number});
    return token;
}

} // namespace

// Moves no money: names the destination card's owner and gives the source card the number that the
// execution must carry.
BankReply handleTransferCardToCardInquiry(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 3 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const SourceCardOrRefusal source = checkSourceCard(context, "ct3", fields[0]);
    if (const auto* refusal = std::get_if<BankReply>(&source)) {
        return *refusal;
    }
    const Card& card = *std::get<Card*>(source);
    const CardDestinationOrRefusal checked = checkCardDestination(context.data, "ct3", fields[1]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const CardDestination& destination = std::get<CardDestination>(checked);
    if (destination.number == card.number) {
        return transferRefusal("ct3", "ct.card.same");
    }
    const auto amount = transferAmountOf(fields[2]);
    if (!amount) {
        return transferRefusal("ct3", "tn.amount.bad");
    }
    return {200, replyText("ct3", kActionDone, "", {},
                           {markedNumber(std::to_string(*amount)), destination.ownerName,
                            markedNumber(tokenOf(context.data, card)), markedNumber(destination.number),
                            repeatMarker(context.data, card.number, destination.number, *amount)})};
}

} // namespace test_bank
