/*
 * Runs "acn" on the older service path. requestMessage adds the account number before the base
 * builds the request. responseData lets the base parse the reply, then picks one of three delegate
 * messages by the first data field.
 */
#include "accounts/BKGetIBANNameService.h"

std::shared_ptr<BKGetIBANNameService> BKGetIBANNameService::create() {
    auto service = finishCreation(std::shared_ptr<BKGetIBANNameService>(new BKGetIBANNameService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKGetIBANNameService::requestMessage() {
    requestParameter.push_back(accountNumber_);
    BKService::requestMessage();
}

void BKGetIBANNameService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    const auto name = responseParts().dataField(0);
    // This is marked before the delegate check, so a reply with neither a name nor a worded text
    // is bad-format even when no delegate listens.
    if (!name && parsedMessage().empty()) {
        setBadFormat();
    }
    const auto receiver = delegate();
    if (!receiver) {
        return;
    }
    // A missing field fails with the worded or bad-format text, an empty one means no owner, and
    // any other name is copied out as success.
    if (!name) {
        receiver->getIBANNameServiceFailWithString(*this, parsedMessage());
    } else if (name->empty()) {
        receiver->getIBANNameServiceNoOwnerName(*this);
    } else {
        receiver->getIBANNameServiceSuccessWithString(*this, std::string(*name));
    }
}
