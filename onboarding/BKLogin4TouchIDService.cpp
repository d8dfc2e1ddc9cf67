/*
 * Sends "lgn" with the typed passcode as its only request parameter. It reads the bare reply and
 * passes it through BKDecodeLoginReply, making at most one delegate call.
 */
#include "onboarding/BKLogin4TouchIDService.h"

#include "core/BKLocalization.h"
#include "onboarding/BKLoginReply.h"
#include "onboarding/BKOwnReply.h"

std::shared_ptr<BKLogin4TouchIDService> BKLogin4TouchIDService::create() {
    auto service = finishCreation(std::shared_ptr<BKLogin4TouchIDService>(new BKLogin4TouchIDService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKLogin4TouchIDService::requestMessage() {
    // The passcode is appended before the base class builds the message, so the request includes
    // it.
    requestParameter.push_back(passcode_);
    BKService::requestMessage();
}

void BKLogin4TouchIDService::responseData(const std::vector<std::uint8_t>& data) {
    const BKOwnReply reply = BKReadOwnReply(*this, data);
    const auto receiver = delegate();
    // The reply is still read, but without a delegate nothing is reported.
    if (receiver == nullptr) {
        return;
    }
    const BKLoginReply login = BKDecodeLoginReply(reply.status, reply.text);
    switch (login.outcome) {
    case BKLoginOutcome::Accepted:
        receiver->loginPasscodeSuccess(*this);
        return;
    case BKLoginOutcome::Locked:
        receiver->login4TouchIDServiceFailedPermanent(*this);
        return;
    case BKLoginOutcome::Refused:
        // The decoded key is localised before it reaches the delegate.
        receiver->loginPasscodeFailedFailedWithString(*this, BKLocalizedString(login.text));
        return;
    }
}
