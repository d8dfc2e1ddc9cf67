#include "onboarding/BKLogin4SimCardService.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "onboarding/BKOwnReply.h"
#include "onboarding/BKUserCode.h"

namespace {

std::string commandNameOfType(std::int32_t loginType) {
    switch (loginType) {
    case BKLogin4SimCardService::kLoginTypeAfterInstallation:
        return "msspsave";
    case BKLogin4SimCardService::kLoginTypeSimCard:
        return "mssplgn";
    case BKLogin4SimCardService::kLoginTypeWithPasscode:
        return "mssplgna";
    default:
        return {};
    }
}

} // namespace

std::shared_ptr<BKLogin4SimCardService> BKLogin4SimCardService::create(std::int32_t loginType) {
    auto service =
        finishCreation(std::shared_ptr<BKLogin4SimCardService>(new BKLogin4SimCardService(loginType)));
    service->setCommandName(commandNameOfType(loginType));
    return service;
}

void BKLogin4SimCardService::requestMessage() {
    if (loginType_ == kLoginTypeWithPasscode) {
        requestParameter.push_back(passcode_);
    }
    BKService::requestMessage();
}

void BKLogin4SimCardService::responseData(const std::vector<std::uint8_t>& data) {
    const BKOwnReply reply = BKReadOwnReply(*this, data);
    const auto receiver = delegate();
    if (reply.status != 200) {
        if (const auto base = BKService::delegate()) {
            const std::string text = BKLocalizedString(BKTextForFailedStatus(reply.status, reply.text));
            base->serviceFailedWithError(*this, BKServiceResponseError(kBKResponseFailedStatus, text));
        }
        return;
    }
    switch (loginType_) {
    case kLoginTypeWithPasscode:
        if (receiver) {
            receiver->loginSimCardSuccess(*this);
        }
        return;
    case kLoginTypeSimCard:
        if (receiver == nullptr) {
            return;
        }
        if (reply.text == "OK") {
            receiver->loginSimCardSuccess(*this);
        } else if (reply.text == "NOTACTIVATED") {
            receiver->loginSimCardNeedPasscode(*this);
        } else {
            receiver->loginSimCardPasscodeFailedFailedWithString(*this, BKLocalizedString(reply.text));
        }
        return;
    case kLoginTypeAfterInstallation:
        decodeFirstLogin(receiver.get(), reply.text);
        return;
    default:
        return;
    }
}

void BKLogin4SimCardService::decodeFirstLogin(BKLogin4SimCardServiceDelegate* receiver,
                                              const std::string& text) {
    const std::optional<std::string> userCode = BKFirstPairValue(text);
    if (!userCode || !BKIsAcceptableUserCode(*userCode)) {
        if (receiver) {
            receiver->loginSimCardPasscodeFailedFailedWithString(
                *this, BKLocalizedString("APPLICATION_UI_INVALIDUSER"));
        }
        return;
    }
    if (!isManualParseMessage()) {
        BKUtility::sharedUtility().setCode(*userCode);
    }
    if (receiver) {
        receiver->loginSimCardAfterInstallationRegisterMobile(*this,
                                                              BKUtility::sharedUtility().MobileNumber());
    }
}
