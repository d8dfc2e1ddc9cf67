/*
 * Runs "gap": requestMessage queues card number, card password and account number in that order;
 * responseData mends the text and picks one of two delegate messages.
 */
#include "accounts/BKGetAccountPasswordService.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

namespace {

// The action code of a reply that issued the password.
constexpr std::string_view kIssued = "0";

} // namespace

std::shared_ptr<BKGetAccountPasswordService> BKGetAccountPasswordService::create() {
    auto service =
        finishCreation(std::shared_ptr<BKGetAccountPasswordService>(new BKGetAccountPasswordService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKGetAccountPasswordService::requestMessage() {
    requestParameter.push_back(cardNumber_);
    requestParameter.push_back(cardPassword_);
    requestParameter.push_back(accountNumber_);
    BKService::requestMessage();
}

void BKGetAccountPasswordService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    // The server answers "gap" with texts only; a data reply is outside its layout.
    const bool understood = !parsedMessage().empty();
    // Empty text means a data reply, which this command cannot read, so the text becomes the
    // bad-format error.
    if (!understood) {
        setBadFormat();
    } else if (const auto& params = responseMessageParam(); params.size() == 1) {
        setParsedMessage(
            platform::replacingOccurrences(parsedMessage(), "[0]", BKLocalizedString(params[0])));
    }
    const auto receiver = delegate();
    if (!receiver) {
        return;
    }
    // understood was taken before setBadFormat, so a bad-format reply never takes the issued path,
    // whatever its action code.
    if (understood && responseActionCode() == kIssued) {
        receiver->getAccountPasswordServiceAndShowAlertSeccessWithString(*this, parsedMessage());
    } else {
        receiver->getAccountPasswordServiceSeccessWithString(*this, parsedMessage());
    }
}
