#include "onboarding/BKRegisterService.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "onboarding/BKDeviceDescription.h"
#include "onboarding/BKOwnReply.h"
#include "onboarding/BKUserCode.h"
#include "platform/foundation/Text.h"
#include "platform/services/DeviceProfile.h"

namespace {

constexpr std::string_view kFirewallMark = "w.code01";
constexpr std::string_view kPasswordLocked = "password.locked";

std::string commandNameOfType(std::int32_t registerType) {
    switch (registerType) {
    case BKRegisterService::kRegisterTypeRegister:
        return "register";
    case BKRegisterService::kRegisterTypeConfirm:
        return "confirm";
    case BKRegisterService::kRegisterTypeSave:
        return "save";
    default:
        return {};
    }
}

} // namespace

std::shared_ptr<BKRegisterService> BKRegisterService::create(std::int32_t registerType) {
    auto service = finishCreation(std::shared_ptr<BKRegisterService>(new BKRegisterService(registerType)));
    service->setCommandName(commandNameOfType(registerType));
    return service;
}

void BKRegisterService::requestMessage() {
    switch (registerType_) {
    case kRegisterTypeRegister:
        for (std::string& field : BKRegistrationDeviceFields(BKUtility::sharedUtility().IMEI(),
                                                             platform::DeviceProfile::current())) {
            requestParameter.push_back(std::move(field));
        }
        break;
    case kRegisterTypeConfirm:
        requestParameter.push_back(confirmCode_);
        break;
    case kRegisterTypeSave:
        requestParameter.push_back(passcode_);
        break;
    default:
        break;
    }
    BKService::requestMessage();
}

void BKRegisterService::responseData(const std::vector<std::uint8_t>& data) {
    const BKOwnReply reply = BKReadOwnReply(*this, data);
    if (platform::hasPrefix(reply.text, kFirewallMark)) {
        reportWafFailure(platform::replacingOccurrences(reply.text, kFirewallMark, ""), false);
        return;
    }
    if (reply.status == 200) {
        decodeAcceptedStatus(reply.text);
        return;
    }
    const std::string text = BKTextForFailedStatus(reply.status, reply.text);
    if (text == kPasswordLocked) {
        reportPermanentFailure();
        return;
    }
    reportError(kBKResponseFailedStatus, BKLocalizedString(text));
}

void BKRegisterService::decodeAcceptedStatus(const std::string& text) {
    switch (registerType_) {
    case kRegisterTypeSave:
        decodeSaveReply(text);
        return;
    case kRegisterTypeConfirm:
        if (text == "OK2" || text == "OK3") {
            if (!isManualParseMessage()) {
                BKUtility::setRegisteredAtMobilebankCenter(text == "OK3");
            }
            reportSuccess();
        } else if (text == "OK5") {
            reportPermanentFailure();
        } else {
            reportError(kBKResponseNotAccepted, text);
        }
        return;
    default:
        if (text == "OK") {
            reportSuccess();
        } else {
            reportError(kBKResponseNotAccepted, text);
        }
        return;
    }
}

void BKRegisterService::decodeSaveReply(const std::string& text) {
    if (text == kPasswordLocked) {
        reportPermanentFailure();
        return;
    }
    const std::optional<std::string> userCode = BKFirstPairValue(text);
    if (!userCode || !BKIsAcceptableUserCode(*userCode)) {
        reportWafFailure(BKLocalizedString("APPLICATION_UI_INVALIDUSER"), true);
        return;
    }
    if (!isManualParseMessage()) {
        BKUtility::sharedUtility().setCode(*userCode);
    }
    reportSuccess();
}

void BKRegisterService::reportSuccess() {
    if (const auto receiver = delegate()) {
        receiver->registerServiceRegisterMobile(*this, BKUtility::sharedUtility().MobileNumber());
    }
}

void BKRegisterService::reportPermanentFailure() {
    if (const auto receiver = delegate()) {
        receiver->registerServiceFailedPermanent(*this);
    }
}

void BKRegisterService::reportError(long code, const std::string& description) {
    if (const auto receiver = BKService::delegate()) {
        receiver->serviceFailedWithError(*this, BKServiceResponseError(code, description));
    }
}

void BKRegisterService::reportWafFailure(const std::string& text, bool goMobilePage) {
    if (const auto receiver = BKService::delegate()) {
        receiver->serviceWafFailedAndGoMobilePage(*this, text, goMobilePage);
    }
}
