/*
 * Makes the "lif" service, words its data reply as the localised "acc.lif" and hands the parsed
 * message to the delegate.
 */
#include "accounts/BKUpdateAccountInfoService.h"

#include "core/BKLocalization.h"

std::shared_ptr<BKUpdateAccountInfoService> BKUpdateAccountInfoService::create() {
    auto service =
        finishCreation(std::shared_ptr<BKUpdateAccountInfoService>(new BKUpdateAccountInfoService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

std::optional<std::string> BKUpdateAccountInfoService::successText() const {
    return BKLocalizedString("acc.lif");
}

void BKUpdateAccountInfoService::reportToDelegate() {
    // Without a live delegate of that kind, the report is dropped.
    if (const auto receiver = delegate()) {
        receiver->updateAccountInfoServiceSeccessWithString(*this, parsedMessage());
    }
}
