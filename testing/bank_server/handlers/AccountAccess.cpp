/*
 * Shared helpers for request handlers. Both account lookups pass through checked, which turns a
 * missing account or a wrong password into a refusal reply under the caller's command. The amount
 * helpers split a signed amount into sign text and digit text, then pack the digits in the
 * client's marked format.
 */
#include "testing/bank_server/handlers/AccountAccess.h"

#include "testing/bank_server/DigitPacking.h"
#include "testing/bank_server/handlers/AccountListReply.h"

namespace test_bank {

namespace {

// The unknown account is tested first, so a code naming none of the sender's accounts gets
// "acc.unknown" whatever password was sent.
AccountOrRefusal checked(Account* account, std::string_view replyCommand, std::string_view password,
                         bool checkPassword) {
    if (account == nullptr) {
        return BankReply{200, replyText(replyCommand, kActionRefused, "acc.unknown")};
    }
    if (checkPassword && account->password != password) {
        return BankReply{200, replyText(replyCommand, kActionRefused, "acc.wrongpassword")};
    }
    return account;
}

} // namespace

AccountOrRefusal accountByCode(const CommandContext& context, std::string_view replyCommand,
                               std::string_view accountCode, std::string_view password) {
    // Dereferences context.customer, so callers must already have refused requests without a
    // customer.
    return checked(ownAccountWithCode(context.data, *context.customer, accountCode), replyCommand, password,
                   true);
}

AccountOrRefusal accountByNumber(const CommandContext& context, std::string_view replyCommand,
                                 std::string_view number, std::string_view password, bool checkPassword) {
    return checked(ownAccount(context.data, *context.customer, number), replyCommand, password,
                   checkPassword);
}

std::string signOf(std::int64_t amount) {
    return amount > 0 ? "+" : amount < 0 ? "-" : "";
}

std::string digitsOf(std::int64_t amount) {
    // Through the unsigned type, so that the most negative amount has a size too.
    const auto size =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    // For example, -5 casts to 2^64-5, and 0 minus that wraps back to 5, giving "5". The minimum
    // gives "9223372036854775808", which signed negation could not hold.
    return std::to_string(size);
}

std::string signedMarkedNumber(std::int64_t amount) {
    return signOf(amount) + markedNumber(digitsOf(amount));
}

std::string markedNumber(std::string_view digits) {
    // Digits that cannot be packed give an empty field instead of failing the whole reply.
    return packMarkedDigitPairs(digits).value_or("");
}

std::string maskedCardField(std::string_view card) {
    constexpr std::size_t kIssuerDigits = 6;
    constexpr std::size_t kTailDigits = 4;
    // With fewer than ten characters the two parts would overlap, so the card is returned
    // unmasked.
    if (card.size() < kIssuerDigits + kTailDigits)
        return std::string(card);
    // A 16-digit card keeps characters 1–6 and 13–16, giving ten digits.
    return std::string(card.substr(0, kIssuerDigits)) + std::string(card.substr(card.size() - kTailDigits));
}

} // namespace test_bank
