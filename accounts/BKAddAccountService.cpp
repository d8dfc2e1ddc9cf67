#include "accounts/BKAddAccountService.h"

#include "accounts/BKAccountList.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

std::shared_ptr<BKAddAccountService> BKAddAccountService::create() {
    auto service = finishCreation(std::shared_ptr<BKAddAccountService>(new BKAddAccountService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKAddAccountService::requestMessage() {
    requestParameter.push_back(accountNumber_);
    requestParameter.push_back(accountPassoword_);
    BKService::requestMessage();
}

std::optional<std::string> BKAddAccountService::successText() const {
    const auto first = responseParts().messageParam(0);
    if (!first) {
        return std::nullopt;
    }
    return platform::formatTemplate(BKLocalizedString(responseMessageKey()), {*first});
}

void BKAddAccountService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    if (parsedMessage().empty()) {
        const auto text = successText();
        if (text && BKApplyAccountListReply(responseParts(), isManualParseMessage())) {
            setParsedMessage(*text);
        } else {
            setBadFormat();
        }
    }
    if (const auto receiver = delegate()) {
        receiver->addAccountServiceSeccessWithString(*this, parsedMessage());
    }
}
