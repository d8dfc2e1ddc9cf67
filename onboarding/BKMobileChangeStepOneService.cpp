/*
 * Creates the "cm1" command, which sends the mobile number as its one field. A reply with action
 * code "0" reports success to the delegate, and any other reply reports the failure message; both
 * carry the parsed text.
 */
#include "onboarding/BKMobileChangeStepOneService.h"

std::shared_ptr<BKMobileChangeStepOneService> BKMobileChangeStepOneService::create() {
    auto service =
        finishCreation(std::shared_ptr<BKMobileChangeStepOneService>(new BKMobileChangeStepOneService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKMobileChangeStepOneService::requestMessage() {
    requestParameter.push_back(mobileNumber_);
    BKService::requestMessage();
}

void BKMobileChangeStepOneService::responseData(const std::vector<std::uint8_t>& data) {
    // The base parses the reply first, so responseActionCode and parsedMessage below read this
    // reply.
    BKService::responseData(data);
    const auto receiver = delegate();
    if (receiver == nullptr) {
        return;
    }
    if (responseActionCode() == "0") {
        receiver->mobileChangeStepOneServiceSuccessWithString(*this, parsedMessage());
    } else {
        receiver->mobileChangeStepOneServiceWithString(*this, parsedMessage());
    }
}
