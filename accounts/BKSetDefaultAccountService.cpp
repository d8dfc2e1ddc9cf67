/*
 * Sends "def" with the account number as its only field. successText words the reply as the
 * message key over its parameters, with SecondParameter::Ignored passed on. reportToDelegate
 * passes parsedMessage to the delegate when there is one.
 */
#include "accounts/BKSetDefaultAccountService.h"

std::shared_ptr<BKSetDefaultAccountService> BKSetDefaultAccountService::create() {
    auto service =
        finishCreation(std::shared_ptr<BKSetDefaultAccountService>(new BKSetDefaultAccountService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKSetDefaultAccountService::requestMessage() {
    requestParameter.push_back(accountNumber_);
    // The base call comes after the push, so the field is in place when the request is built.
    BKService::requestMessage();
}

std::optional<std::string> BKSetDefaultAccountService::successText() const {
    return messageKeyWordedWithParameters(SecondParameter::Ignored);
}

void BKSetDefaultAccountService::reportToDelegate() {
    if (const auto receiver = delegate()) {
        receiver->setDefaultAccountServiceSeccessWithString(*this, parsedMessage());
    }
}
