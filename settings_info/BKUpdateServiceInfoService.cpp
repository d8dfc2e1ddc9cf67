/*
 * Creates the "sif" command with its command name set. Its reply handling fills in a message when
 * parsing yields none and then reports to any delegate.
 */
#include "settings_info/BKUpdateServiceInfoService.h"

#include "core/BKLocalization.h"

std::shared_ptr<BKUpdateServiceInfoService> BKUpdateServiceInfoService::create() {
    auto service =
        finishCreation(std::shared_ptr<BKUpdateServiceInfoService>(new BKUpdateServiceInfoService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKUpdateServiceInfoService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    // An empty parsed text is replaced with the localised reply message key, so the delegate never
    // receives an empty string from this step.
    if (parsedMessage().empty()) {
        setParsedMessage(BKLocalizedString(responseMessageKey()));
    }
    if (const auto receiver = delegate()) {
        receiver->updateServiceInfoServiceSeccessWithString(*this, parsedMessage());
    }
}
