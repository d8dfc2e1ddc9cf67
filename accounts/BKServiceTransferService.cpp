/*
 * Sends "srp" on the older service path: the account number, then the password, go in before the
 * base builds the request. A reply the base left unworded becomes the localised message key with
 * no arguments. The delegate then gets parsedMessage.
 */
#include "accounts/BKServiceTransferService.h"

#include "core/BKLocalization.h"

std::shared_ptr<BKServiceTransferService> BKServiceTransferService::create() {
    auto service = finishCreation(std::shared_ptr<BKServiceTransferService>(new BKServiceTransferService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKServiceTransferService::requestMessage() {
    requestParameter.push_back(accountNumber_);
    requestParameter.push_back(accountPassword_);
    BKService::requestMessage();
}

void BKServiceTransferService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    // A text the base already worded, such as a server message or an error, is passed on
    // unchanged.
    if (parsedMessage().empty()) {
        setParsedMessage(BKLocalizedString(responseMessageKey()));
    }
    if (const auto receiver = delegate()) {
        receiver->serviceTransferServiceSeccessWithString(*this, parsedMessage());
    }
}
