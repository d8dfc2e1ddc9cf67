#include "accounts/BKUpdateAccountInfoService.h"

#include "accounts/BKAccountList.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

std::shared_ptr<BKUpdateAccountInfoService> BKUpdateAccountInfoService::create() {
    auto service =
        finishCreation(std::shared_ptr<BKUpdateAccountInfoService>(new BKUpdateAccountInfoService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

std::optional<std::string> BKUpdateAccountInfoService::successText() const {
    return BKLocalizedString("acc.lif");
}

void BKUpdateAccountInfoService::responseData(const std::vector<std::uint8_t>& data) {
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
        receiver->updateAccountInfoServiceSeccessWithString(*this, parsedMessage());
    }
}
