/*
 * Builds the "new" command. create names it, requestMessage appends the account number and then
 * the password before the base request runs, and a success reaches the delegate as the parsed
 * message.
 */
#include "accounts/BKAddAccountService.h"

std::shared_ptr<BKAddAccountService> BKAddAccountService::create() {
    auto service = finishCreation(std::shared_ptr<BKAddAccountService>(new BKAddAccountService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKAddAccountService::requestMessage() {
    // Number first, then password: the order of the two request parameters.
    requestParameter.push_back(accountNumber_);
    requestParameter.push_back(accountPassoword_);
    BKService::requestMessage();
}

std::optional<std::string> BKAddAccountService::successText() const {
    // The success text comes from the message key and its parameters, with the second parameter
    // left out.
    return messageKeyWordedWithParameters(SecondParameter::Ignored);
}

void BKAddAccountService::reportToDelegate() {
    // With no live delegate that implements the protocol, the success is dropped.
    if (const auto receiver = delegate()) {
        receiver->addAccountServiceSeccessWithString(*this, parsedMessage());
    }
}
