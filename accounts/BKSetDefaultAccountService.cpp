#include "accounts/BKSetDefaultAccountService.h"

#include "accounts/BKAccountList.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

std::shared_ptr<BKSetDefaultAccountService> BKSetDefaultAccountService::create() {
    auto service =
        finishCreation(std::shared_ptr<BKSetDefaultAccountService>(new BKSetDefaultAccountService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKSetDefaultAccountService::requestMessage() {
    requestParameter.push_back(accountNumber_);
    BKService::requestMessage();
}

std::optional<std::string> BKSetDefaultAccountService::successText() const {
    const auto first = responseParts().messageParam(0);
    if (!first) {
        return std::nullopt;
    }
    return platform::formatTemplate(BKLocalizedString(responseMessageKey()), {*first});
}

void BKSetDefaultAccountService::responseData(const std::vector<std::uint8_t>& data) {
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
        receiver->setDefaultAccountServiceSeccessWithString(*this, parsedMessage());
    }
}
