/*
 * Creates the "lgt" logout command and, whatever reply data arrives, tells a live delegate that
 * logout succeeded without reading that data.
 */
#include "onboarding/BKLogoutService.h"

std::shared_ptr<BKLogoutService> BKLogoutService::create() {
    auto service = finishCreation(std::shared_ptr<BKLogoutService>(new BKLogoutService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKLogoutService::responseData(const std::vector<std::uint8_t>& /*data*/) {
    if (const auto receiver = delegate()) {
        receiver->logoutServiceSeccess(*this);
    }
}
