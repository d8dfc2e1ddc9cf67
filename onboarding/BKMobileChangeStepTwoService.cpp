#include "onboarding/BKMobileChangeStepTwoService.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "onboarding/BKUserCode.h"

std::shared_ptr<BKMobileChangeStepTwoService> BKMobileChangeStepTwoService::create() {
    auto service =
        finishCreation(std::shared_ptr<BKMobileChangeStepTwoService>(new BKMobileChangeStepTwoService()));
    service->setCommandName(std::string(kCommandName));
    return service;
}

void BKMobileChangeStepTwoService::requestMessage() {
    requestParameter.push_back(mobileNumber_);
    requestParameter.push_back(confirmCode_);
    BKService::requestMessage();
}

void BKMobileChangeStepTwoService::responseData(const std::vector<std::uint8_t>& data) {
    BKService::responseData(data);
    if (parsedMessage().empty()) {
        acceptDataReply();
    }
    if (const auto receiver = delegate()) {
        receiver->mobileChangeStepTwoServiceSuccessWithString(*this, parsedMessage());
    }
}

void BKMobileChangeStepTwoService::acceptDataReply() {
    const auto userCode = responseParts().dataField(0);
    if (responseActionCode() != "0" || !userCode) {
        setBadFormat();
        return;
    }
    if (!BKIsAcceptableUserCode(*userCode)) {
        setParsedMessage(BKLocalizedString("APPLICATION_UI_INVALIDUSER"));
        return;
    }
    if (!isManualParseMessage()) {
        auto& utility = BKUtility::sharedUtility();
        // The Touch ID item is named after the number in the settings, so it goes before the number does.
        utility.deleteItemAsync();
        utility.setMobileNumber(mobileNumber_);
        utility.setCode(std::string(*userCode));
    }
    setParsedMessage(BKLocalizedString(responseMessageKey()));
}
