#include "onboarding/BKResetConfirmService.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "onboarding/BKOwnReply.h"
#include "onboarding/BKUserCode.h"

std::shared_ptr<BKResetConfirmService> BKResetConfirmService::create() {
    auto service = finishCreation(std::shared_ptr<BKResetConfirmService>(new BKResetConfirmService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKResetConfirmService::requestMessage() {
    requestParameter.push_back(confirmCode_);
    requestParameter.push_back(accNo_);
    requestParameter.push_back(card4last_);
    requestParameter.push_back(card2pin_);
    requestParameter.push_back(passcode_);
    BKService::requestMessage();
}

void BKResetConfirmService::responseData(const std::vector<std::uint8_t>& data) {
    BKOwnReply reply = BKReadOwnReply(*this, data);
    if (reply.status != 200) {
        BKService::responseData(data);
        if (const auto receiver = delegate()) {
            receiver->resetConfirmServiceFailedWithError(*this, parsedMessage());
        }
        return;
    }
    const auto receiver = delegate();
    if (receiver == nullptr) {
        return;
    }
    // The server's answer to a request it could not read is a word of letters, which the rule alone
    // would take for a user code.
    if (reply.text == "rcvmsgincorrect") {
        setBadFormat();
        receiver->resetConfirmServiceFailedWithError(*this, parsedMessage());
        return;
    }
    if (!BKIsAcceptableUserCode(reply.text)) {
        setParsedMessage(BKLocalizedString("APPLICATION_UI_INVALIDUSER"));
        receiver->resetConfirmServiceFailedWithError(*this, parsedMessage());
        return;
    }
    if (!isManualParseMessage()) {
        BKUtility::sharedUtility().setCode(std::move(reply.text));
    }
    receiver->resetConfirmServiceWithPassCode(*this, passcode_);
}
