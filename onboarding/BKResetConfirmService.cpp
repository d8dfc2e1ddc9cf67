#include "onboarding/BKResetConfirmService.h"

#include "core/BKLocalization.h"
#include "core/BKNewNumberKeeping.h"
#include "core/BKUtility.h"
#include "onboarding/BKUserCode.h"

BKDecoded<std::string> BKDecodeResetConfirmReply(const BKReply& reply) {
    if (reply.status != 200) {
        return BKReplyError::message(reply.message);
    }
    const std::string text = reply.text.value_or("");
    if (BKReplyKey(text) == "rcvmsgincorrect") {
        return BKReplyError::badFormat();
    }
    auto userCode = BKReplyUserCode(text);
    if (!userCode) {
        return BKReplyError::message(BKLocalizedString("APPLICATION_UI_INVALIDUSER"));
    }
    return std::move(*userCode);
}

bool BKResetConfirmService::apply(const std::string& userCode) {
    // The reset is done only for a screen that will hear of it and clear what the old passcode guarded.
    if (delegate() != nullptr) {
        BKUtility::sharedUtility().setCode(userCode);
        // Whoever reset it, her own note that her new number is kept goes untold.
        BKNewNumberKeeping::shared().forgetKeptNote();
    }
    return true;
}
