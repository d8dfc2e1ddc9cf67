#include "onboarding/BKResetPasswordService.h"

#include "onboarding/BKDeviceDescription.h"
#include "onboarding/BKOwnReply.h"
#include "platform/services/DeviceProfile.h"

std::shared_ptr<BKResetPasswordService> BKResetPasswordService::create() {
    auto service = finishCreation(std::shared_ptr<BKResetPasswordService>(new BKResetPasswordService()));
    service->setCommandName(std::string(kCommandName) +
                            BKResetDeviceDescription(platform::DeviceProfile::current()));
    return service;
}

void BKResetPasswordService::responseData(const std::vector<std::uint8_t>& data) {
    BKOwnReply reply = BKReadOwnReply(*this, data);
    if (reply.status == 200) {
        if (const auto receiver = delegate()) {
            receiver->resetPasswordServiceWithString(*this, reply.text);
        }
        return;
    }
    BKService::responseData(data);
    if (const auto receiver = delegate()) {
        receiver->resetPasswordServiceFailedWithError(*this, parsedMessage());
    }
}
