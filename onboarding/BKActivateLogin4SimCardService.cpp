/*
 * Reads the activation reply and reports it: the text "OK" means the activation is accepted, and
 * any other text is a refusal that carries its localised failure text.
 */
#include "onboarding/BKActivateLogin4SimCardService.h"

#include "core/BKLocalization.h"
#include "onboarding/BKOwnReply.h"

std::shared_ptr<BKActivateLogin4SimCardService> BKActivateLogin4SimCardService::create() {
    auto service =
        finishCreation(std::shared_ptr<BKActivateLogin4SimCardService>(new BKActivateLogin4SimCardService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKActivateLogin4SimCardService::responseData(const std::vector<std::uint8_t>& data) {
    const BKOwnReply reply = BKReadOwnReply(*this, data);
    const auto receiver = delegate();
    // The reply is read before this check, so having no delegate only skips the report.
    if (receiver == nullptr) {
        return;
    }
    if (reply.text == "OK") {
        receiver->loginServiceSeccess(*this);
        return;
    }
    receiver->loginServiceSeccessFailedWithString(
        *this, BKLocalizedString(BKTextForFailedStatus(reply.status, reply.text)));
}
