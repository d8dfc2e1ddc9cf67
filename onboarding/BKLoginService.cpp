/*
 * Builds the "lgn" passcode login command, adds the passcode as its one request field, and turns
 * the server's reply into one of three delegate calls: accepted, locked, or refused with localised
 * text.
 */
#include "onboarding/BKLoginService.h"

#include "core/BKLocalization.h"
#include "onboarding/BKLoginReply.h"
#include "onboarding/BKOwnReply.h"

std::shared_ptr<BKLoginService> BKLoginService::create() {
    auto service = finishCreation(std::shared_ptr<BKLoginService>(new BKLoginService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKLoginService::requestMessage() {
    // The passcode is appended before the base builds the message, so it goes out among the
    // request parameters.
    requestParameter.push_back(passcode_);
    BKService::requestMessage();
}

void BKLoginService::responseData(const std::vector<std::uint8_t>& data) {
    // The reply is read even when no delegate is listening; only the report is skipped then.
    const BKOwnReply reply = BKReadOwnReply(*this, data);
    const auto receiver = delegate();
    if (receiver == nullptr) {
        return;
    }
    const BKLoginReply login = BKDecodeLoginReply(reply.status, reply.text);
    switch (login.outcome) {
    case BKLoginOutcome::Accepted:
        receiver->loginServiceSeccess(*this);
        return;
    case BKLoginOutcome::Locked:
        receiver->loginServiceFailedPermanent(*this);
        return;
    case BKLoginOutcome::Refused:
        // A refusal's text is a string-table key, localised before the delegate gets it.
        receiver->loginServiceSeccessFailedWithString(*this, BKLocalizedString(login.text));
        return;
    }
}
