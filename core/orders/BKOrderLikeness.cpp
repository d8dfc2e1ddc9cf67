#include "core/orders/BKOrderLikeness.h"

#include "core/BKAmount.h"
#include "core/BKCurrencyWording.h"
#include "core/BKIBAN.h"
#include "core/BKReplyFields.h"
#include "core/BKStoreContext.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

#include <cctype>

namespace {

// The letters and digits of a party, digits as ASCII ones and letters in capitals; an IBAN without its
// "IR", as requests carry it.
std::string partyKey(std::string_view party) {
    std::string key;
    for (const char c : platform::withAsciiDigits(party)) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (key.size() == 26 && key.starts_with("IR") &&
        key.find_first_not_of("0123456789", 2) == std::string::npos)
        key.erase(0, 2);
    return key;
}

// Where the order books the money, as the destination names it: before the mobile number that names an
// order to a number's owner.
std::string_view bookedDestination(const BKOrderParties& parties) {
    std::string_view destination = parties.destination;
    if (parties.naming == BKOrderNaming::MobileNumber)
        destination = destination.substr(0, destination.find('/'));
    return destination;
}

// A source as likeness compares it: the account it names by its number, else its letters and digits.
std::string sourceKey(const BKAccountNumber& account, std::string_view source) {
    return account.isValid() ? account.digits() : partyKey(source);
}

// The likeness of an order moving money `way` (ItsOwn for a command of a kind of its own, `kind`).
// `noted`: as a note holds it, where an earlier version may have named the destination otherwise.
BKOrderLikeness likenessOf(std::string_view kind, BKMoneyWay way, const BKOrderParties& parties,
                           const BKAccountNumber& account, std::string currency, bool noted) {
    BKOrderLikeness like;
    like.source = sourceKey(account, parties.source);
    like.destination = partyKey(bookedDestination(parties));
    if (way == BKMoneyWay::AccountToIBAN) {
        // An IBAN of the bank's own is an account of the bank: the money goes where a transfer to that
        // account takes it.
        if (const auto own = BKIBAN::fromText(like.destination).ownBankAccount(); own.isValid()) {
            way = BKMoneyWay::AccountToAccount;
            like.destination = own.digits();
        }
    }
    // Money to a card may leave from any of her cards or accounts, which the client cannot tie together.
    like.anySource = way == BKMoneyWay::ToCard;
    // A note of money to a mobile number's owner written by an earlier version names only the number: the
    // account it went to is unknown, so it is like the same money to any account.
    like.anyDestination = noted && way == BKMoneyWay::AccountToAccount &&
                          !BKAccountNumber::fromText(like.destination).isValid();
    like.way = way == BKMoneyWay::ItsOwn ? std::string(kind) : "way " + std::to_string(static_cast<int>(way));
    like.amount = BKOrderLikeness::amountOf(parties.amount);
    like.currency = std::move(currency);
    return like;
}

} // namespace

BKOrderAccounts::BKOrderAccounts() {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (!context)
        return;
    platform::Error error;
    for (const auto& row :
         context->executeFetchRequest({Account::kEntityName, std::nullopt, {}, 0}, &error)) {
        if (const auto account = std::dynamic_pointer_cast<Account>(row)) {
            // A code two of her accounts hold names neither: it reads as no account, never as the first.
            const auto [found, first] =
                numbersByCode_.emplace(account->accountcode(), account->accountnumber());
            if (!first)
                found->second.clear();
        }
    }
}

BKAccountNumber BKOrderAccounts::accountOf(std::string_view source) const {
    auto account = BKAccountNumber::fromText(source);
    if (account.isValid())
        return account;
    const auto found = numbersByCode_.find(source);
    account = found == numbersByCode_.end() ? BKAccountNumber() : BKAccountNumber::fromText(found->second);
    return account.isValid() ? account : BKAccountNumber();
}

BKOrderLikeness BKOrderLikeness::of(std::string_view kind, const BKOrderParties& parties, bool fromCard,
                                    const BKOrderSources& sources) {
    const auto account = fromCard ? BKAccountNumber() : sources.accountOf(parties.source);
    std::string currency;
    if (fromCard)
        currency = kRialCurrencyCode;
    else if (account.isValid())
        currency = account.currency();
    return likenessOf(kind, sources.wayOf(kind), parties, account, std::move(currency), false);
}

BKOrderLikeness BKOrderLikeness::ofNoted(std::string_view kind, const BKOrderParties& parties,
                                         std::string currency, const BKOrderSources& sources) {
    return likenessOf(kind, sources.wayOf(kind), parties, sources.accountOf(parties.source),
                      std::move(currency), true);
}

std::string BKOrderLikeness::amountOf(std::string_view amount) {
    // "" stays "": a bill's amount is in its IDs.
    const auto read = BKAmount::fromText(amount);
    return stripLeadingZeros(read ? read->digits() : partyKey(amount));
}

std::string BKOrderLikeness::sourceReading(std::string_view source, const BKOrderAccounts& accounts) {
    return sourceKey(accounts.accountOf(source), source);
}

bool BKOrderLikeness::isLike(const BKOrderLikeness& other) const {
    return way == other.way && (source == other.source || anySource || other.anySource) &&
           (destination == other.destination || anyDestination || other.anyDestination) &&
           amount == other.amount &&
           (currency.empty() || other.currency.empty() || currency == other.currency);
}
