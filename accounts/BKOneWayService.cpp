/*
 * Sends "srv" on the older service path. requestMessage adds the type word, account number,
 * password and, for type 0 only, the amount, then the base builds the request. responseData words
 * a reply the base left unworded from its message key and parameters. It then hands parsedMessage
 * to the delegate, if there is one.
 */
#include "accounts/BKOneWayService.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

namespace {

// The kind "max" is the only one that carries an amount.
constexpr int kTypeWithAmount = 0;

} // namespace

std::optional<std::string_view> oneWayServiceTypeWord(int type) {
    switch (type) {
    case 0:
        return "max";
    case 1:
        return "spl";
    case 2:
        return "trn";
    default:
        return std::nullopt;
    }
}

std::shared_ptr<BKOneWayService> BKOneWayService::create() {
    auto service = finishCreation(std::shared_ptr<BKOneWayService>(new BKOneWayService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKOneWayService::requestMessage() {
    // A type outside 0 to 2 has no word, so the request starts at the account number. Type 1, for
    // example, sends "spl", the number and the password.
    if (const auto word = oneWayServiceTypeWord(type_)) {
        requestParameter.emplace_back(*word);
    }
    requestParameter.push_back(accountNumber_);
    requestParameter.push_back(accountPassword_);
    if (type_ == kTypeWithAmount) {
        requestParameter.push_back(amount_);
    }
    // The base runs last, so every field is in requestParameter when the request is built.
    BKService::requestMessage();
}

void BKOneWayService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    // The reply is worded only when the base left no text. Parameter 0 is localised, while 1 and 2
    // go in as they are, and a missing one is empty. Parameters ("k", "50") give the key's
    // template over the localised "k", then "50", then "".
    if (parsedMessage().empty()) {
        const auto& parts = responseParts();
        const auto kind = parts.messageParam(0);
        setParsedMessage(platform::formatTemplate(BKLocalizedString(responseMessageKey()),
                                                  {kind ? BKLocalizedString(*kind) : std::string(),
                                                   parts.messageParam(1).value_or(std::string_view()),
                                                   parts.messageParam(2).value_or(std::string_view())}));
    }
    // The text is passed on whether it was worded here or by the base.
    if (const auto receiver = delegate()) {
        receiver->oneWayServiceSeccessWithString(*this, parsedMessage());
    }
}
