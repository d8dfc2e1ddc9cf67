/*
 * Sends the passcode change with two fields, the current passcode and then the new one, and
 * reports each reply to the delegate as either the lock or a text to show.
 */
#include "onboarding/BKChangePasscodeService.h"

std::shared_ptr<BKChangePasscodeService> BKChangePasscodeService::create() {
    auto service = finishCreation(std::shared_ptr<BKChangePasscodeService>(new BKChangePasscodeService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

// The fields are appended in this order, current then new, before the base call runs.
void BKChangePasscodeService::requestMessage() {
    requestParameter.push_back(currentPasscode_);
    requestParameter.push_back(newPasscode_);
    BKService::requestMessage();
}

void BKChangePasscodeService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    const auto receiver = delegate();
    if (receiver == nullptr) {
        return;
    }
    if (responseMessageKey() == "password.locked") {
        receiver->changePasscodeServiceFailedPermanent(*this);
    } else {
        receiver->changePasscodeServiceSeccessWithString(*this, parsedMessage());
    }
}
