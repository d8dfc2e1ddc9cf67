/*
 * Runs "pin": requestMessage queues the four fields before the base builds the request, and
 * responseData hands the base's parsed text to the delegate.
 */
#include "accounts/BKChangeAccountPasswordService.h"

std::shared_ptr<BKChangeAccountPasswordService> BKChangeAccountPasswordService::create() {
    auto service =
        finishCreation(std::shared_ptr<BKChangeAccountPasswordService>(new BKChangeAccountPasswordService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKChangeAccountPasswordService::requestMessage() {
    // The push order is the field order: old, new, confirmation, then account code.
    requestParameter.push_back(oldPassword_);
    requestParameter.push_back(newPassword_);
    requestParameter.push_back(confirmPassword_);
    requestParameter.push_back(accountCode_);
    BKService::requestMessage();
}

void BKChangeAccountPasswordService::responseData(const std::vector<std::uint8_t>& data) {
    // Parse first: the delegate reads parsedMessage, whatever the reply said.
    BKService::responseData(data);
    if (const auto receiver = delegate()) {
        receiver->changeAccountPasswordServiceSeccessWithString(*this, parsedMessage());
    }
}
