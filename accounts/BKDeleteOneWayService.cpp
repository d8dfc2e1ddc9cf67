/*
 * Runs "dis": the request carries the type word when the type has one, then the account number; a
 * reply the base leaves without text is worded here before the delegate hears it.
 */
#include "accounts/BKDeleteOneWayService.h"

#include "accounts/BKOneWayService.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

std::shared_ptr<BKDeleteOneWayService> BKDeleteOneWayService::create() {
    auto service = finishCreation(std::shared_ptr<BKDeleteOneWayService>(new BKDeleteOneWayService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKDeleteOneWayService::requestMessage() {
    // A type with no word sends the account number alone.
    if (const auto word = oneWayServiceTypeWord(type_)) {
        requestParameter.emplace_back(*word);
    }
    requestParameter.push_back(accountNumber_);
    BKService::requestMessage();
}

void BKDeleteOneWayService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    // Only an empty text is worded here; for a reply with one parameter the second slot is "", and
    // a missing first parameter is "" rather than localised.
    if (parsedMessage().empty()) {
        const auto& parts = responseParts();
        const auto kind = parts.messageParam(0);
        setParsedMessage(platform::formatTemplate(BKLocalizedString(responseMessageKey()),
                                                  {kind ? BKLocalizedString(*kind) : std::string(),
                                                   parts.messageParam(1).value_or(std::string_view())}));
    }
    if (const auto receiver = delegate()) {
        receiver->deleteOneWayServiceSeccessWithString(*this, parsedMessage());
    }
}
