#include "core/orders/BKOrderLikeness.h"

#include "core/BKAmount.h"
#include "core/BKCurrencyWording.h"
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

// The digits of an amount as one number: digits as ASCII ones, without the separators of thousands and
// without leading zeros ("" stays "": a bill's amount is in its IDs).
std::string amountKey(std::string_view amount) {
    const auto read = BKAmount::fromText(amount);
    const std::string digits = read ? read->digits() : partyKey(amount);
    return stripLeadingZeros(digits);
}

// A source as likeness compares it: the account it names by its number, else its letters and digits.
std::string sourceKey(const BKAccountNumber& account, std::string_view source) {
    return account.isValid() ? account.digits() : partyKey(source);
}

BKOrderLikeness likenessOf(std::string way, const BKOrderParties& parties, const BKAccountNumber& account,
                           std::string currency) {
    BKOrderLikeness like;
    like.way = std::move(way);
    like.source = sourceKey(account, parties.source);
    like.destination = partyKey(parties.destination);
    like.amount = amountKey(parties.amount);
    like.currency = std::move(currency);
    return like;
}

} // namespace

BKOrderSources::BKOrderSources() {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (!context)
        return;
    platform::Error error;
    for (const auto& row :
         context->executeFetchRequest({Account::kEntityName, std::nullopt, {}, 0}, &error)) {
        if (const auto account = std::dynamic_pointer_cast<Account>(row))
            numbersByCode_.emplace(account->accountcode(), account->accountnumber());
    }
}

BKAccountNumber BKOrderSources::accountOf(std::string_view source) const {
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
    return likenessOf(wayOf(kind), parties, account, std::move(currency));
}

BKOrderLikeness BKOrderLikeness::ofNoted(std::string_view kind, const BKOrderParties& parties,
                                         std::string currency, const BKOrderSources& sources) {
    return likenessOf(wayOf(kind), parties, sources.accountOf(parties.source), std::move(currency));
}

std::string BKOrderLikeness::sourceReading(std::string_view source, const BKOrderSources& sources) {
    return sourceKey(sources.accountOf(source), source);
}

std::string BKOrderLikeness::wayOf(std::string_view kind) {
    const BKMoneyWay way = wayOfKind_ == nullptr ? BKMoneyWay::ItsOwn : wayOfKind_(kind);
    if (way == BKMoneyWay::ItsOwn)
        return std::string(kind);
    return "way " + std::to_string(static_cast<int>(way));
}

bool BKOrderLikeness::isLike(const BKOrderLikeness& other) const {
    return way == other.way && source == other.source && destination == other.destination &&
           amount == other.amount &&
           (currency.empty() || other.currency.empty() || currency == other.currency);
}
