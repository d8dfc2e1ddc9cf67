/*
 * Runs "aci": the password goes before the account code in the request, and a reply the base
 * leaves without text is read here for the customer number.
 */
#include "accounts/BKGetCustomerIDService.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

std::shared_ptr<BKGetCustomerIDService> BKGetCustomerIDService::create() {
    auto service = finishCreation(std::shared_ptr<BKGetCustomerIDService>(new BKGetCustomerIDService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKGetCustomerIDService::requestMessage() {
    requestParameter.push_back(accountPassword_);
    requestParameter.push_back(accountNumber_);
    BKService::requestMessage();
}

void BKGetCustomerIDService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    if (parsedMessage().empty()) {
        // Only the first data field is used, as sent; a reply with none becomes the bad-format
        // error.
        if (const auto number = responseParts().dataField(0)) {
            setParsedMessage(platform::formatTemplate(BKLocalizedString("aci0a"), {*number}));
        } else {
            setBadFormat();
        }
    }
    if (const auto receiver = delegate()) {
        receiver->getCustomerIDServiceSuccessWithString(*this, parsedMessage());
    }
}
