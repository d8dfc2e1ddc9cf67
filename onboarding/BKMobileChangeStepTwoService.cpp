#include "onboarding/BKMobileChangeStepTwoService.h"

#include "core/BKLocalization.h"
#include "core/BKNewNumberKeeping.h"
#include "core/BKSettings.h"
#include "core/BKUtility.h"
#include "core/orders/BKOrderNotes.h"
#include "onboarding/BKUserCode.h"
#include "platform/foundation/Error.h"

BKDecoded<BKMobileChangeReply> BKDecodeMobileChangeReply(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto field = reply.parts.dataField(0);
    if (reply.parts.actionCode != "0" || !field) {
        return BKReplyError::badFormat();
    }
    auto userCode = BKReplyUserCode(*field);
    if (!userCode) {
        return BKReplyError::message(BKLocalizedString("APPLICATION_UI_INVALIDUSER"));
    }
    return BKMobileChangeReply{std::move(*userCode), BKLocalizedString(reply.parts.messageKey)};
}

bool BKMobileChangeStepTwoService::apply(const BKMobileChangeReply& accepted) {
    auto& utility = BKUtility::sharedUtility();
    auto& settings = BKSettings::shared();
    auto& keeping = BKNewNumberKeeping::shared();
    // The Touch ID item is named after the number in the settings, so it goes before the number does.
    utility.deleteItemAsync();
    // Her notes of orders follow her to the new number, in the same save as the number.
    BKOrderNotes::shared().moveNotesOfCustomer(settings.MobileNumber(), mobileNumber_);
    // This change's own outcome is what she reads now, not an earlier one's.
    keeping.forget();
    platform::Error failure;
    const bool kept = settings.setMobileNumber(mobileNumber_, &failure);
    if (!kept)
        keeping.notKept(mobileNumber_, std::move(failure));
    settings.setCode(accepted.userCode);
    return kept;
}

std::string BKMobileChangeStepTwoService::notSavedText() const {
    return BKNewNumberKeeping::shared().notKeptText();
}
