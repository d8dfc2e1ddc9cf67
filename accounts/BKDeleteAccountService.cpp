/*
 * Runs "rmv" with the row's account number as its only field; the reply is worded by successText
 * and every outcome is reported through one delegate message.
 */
#include "accounts/BKDeleteAccountService.h"

std::shared_ptr<BKDeleteAccountService> BKDeleteAccountService::create() {
    auto service = finishCreation(std::shared_ptr<BKDeleteAccountService>(new BKDeleteAccountService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKDeleteAccountService::requestMessage() {
    requestParameter.push_back(accountNumber_);
    BKService::requestMessage();
}

std::optional<std::string> BKDeleteAccountService::successText() const {
    // The second message parameter joins the format only when it is present and not empty.
    return messageKeyWordedWithParameters(SecondParameter::UsedWhenPresent);
}

void BKDeleteAccountService::reportToDelegate() {
    if (const auto receiver = delegate()) {
        receiver->deleteAccountServiceSeccessWithString(*this, parsedMessage());
    }
}
