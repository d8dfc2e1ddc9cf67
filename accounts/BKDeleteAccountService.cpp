#include "accounts/BKDeleteAccountService.h"

#include "accounts/BKAccountList.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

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
    const auto first = responseParts().messageParam(0);
    if (!first) {
        return std::nullopt;
    }
    const auto second = responseParts().messageParam(1);
    const auto format = BKLocalizedString(responseMessageKey());
    if (second && !second->empty()) {
        return platform::formatTemplate(format, {*first, *second});
    }
    return platform::formatTemplate(format, {*first});
}

void BKDeleteAccountService::responseData(const std::vector<std::uint8_t>& data) {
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
        receiver->deleteAccountServiceSeccessWithString(*this, parsedMessage());
    }
}
