/*
 * Builds and answers the "vrs" command: the request carries the current version as its one
 * parameter. Once the base class has parsed the reply, this code words the text that goes to the
 * delegate.
 */
#include "onboarding/BKCheckVersionService.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

std::shared_ptr<BKCheckVersionService> BKCheckVersionService::create() {
    auto service = finishCreation(std::shared_ptr<BKCheckVersionService>(new BKCheckVersionService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKCheckVersionService::requestMessage() {
    // The version must be in requestParameter before the base call builds the request from it.
    requestParameter.push_back(currentVersion_);
    BKService::requestMessage();
}

void BKCheckVersionService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    // Only when the base parsing left no text of its own is the text built here, from the reply's
    // first message parameter.
    if (parsedMessage().empty()) {
        const auto version = responseParts().messageParam(0);
        if (version) {
            setParsedMessage(platform::formatTemplate(BKLocalizedString(responseMessageKey()),
                                                      {*version, BKLocalizedString("604555")}));
        } else {
            setBadFormat();
        }
    }
    if (const auto receiver = delegate()) {
        receiver->checkVersionServiceSeccessWithString(*this, parsedMessage());
    }
}
