/*
 * Sends "rep" on the older service path with the account number and password. A reply the base
 * left unworded has its account list applied. If the list fits, the text is the localised message
 * key formatted over the key itself. Otherwise the reply is marked bad-format. The delegate then
 * gets parsedMessage.
 */
#include "accounts/BKTransferAccountService.h"

#include "core/BKLocalization.h"
#include "core/commands/BKAccountList.h"
#include "platform/foundation/Format.h"

std::shared_ptr<BKTransferAccountService> BKTransferAccountService::create() {
    auto service = finishCreation(std::shared_ptr<BKTransferAccountService>(new BKTransferAccountService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKTransferAccountService::requestMessage() {
    requestParameter.push_back(accountNumber_);
    requestParameter.push_back(accountPassword_);
    BKService::requestMessage();
}

void BKTransferAccountService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    if (parsedMessage().empty()) {
        // isManualParseMessage is passed through unchanged. A false result means the list did not
        // fit the layout.
        if (BKApplyAccountListReply(responseParts(), isManualParseMessage())) {
            const std::string& key = responseMessageKey();
            // The key is both the template's name and its one argument: a key "k" whose localised
            // text has one placeholder fills it with "k".
            setParsedMessage(platform::formatTemplate(BKLocalizedString(key), {key}));
        } else {
            setBadFormat();
        }
    }
    if (const auto receiver = delegate()) {
        receiver->transferAccountServiceSeccessWithString(*this, parsedMessage());
    }
}
