/*
 * Sends the three kinds of SIM-card login, decodes their replies and reports each one to the
 * delegate. The login type fixed at construction sets both the command word and the fields sent.
 * decode maps a reply to an outcome through BKDecodeSimCardLoginReply. apply stores the user code
 * only for Installed, and report makes at most one delegate call for each decoded reply.
 */
#include "onboarding/BKLogin4SimCardService.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/orders/BKOrderNotes.h"
#include "onboarding/BKLoginReply.h"
#include "onboarding/BKUserCode.h"

namespace {

// Any type other than 0, 1 or 2 gets an empty word.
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

// Localises the key here, so a Refused reply already carries the text to show.
BKSimCardLoginReply refused(std::string_view key) {
    return {BKSimCardLoginOutcome::Refused, BKLocalizedString(key)};
}

} // namespace

BKDecoded<BKSimCardLoginReply> BKDecodeSimCardLoginReply(std::int32_t loginType, const BKReply& reply) {
    // A reply with no body is read as an empty text.
    const std::string text = reply.text.value_or("");
    // A status other than 200 is an error for every type, checked before the type is looked at.
    if (reply.status != 200) {
        return BKReplyError::message(BKLocalizedString(BKLoginFailureKey(reply.status, text)));
    }
    switch (loginType) {
    case BKLogin4SimCardService::kLoginTypeWithPasscode:
        return BKSimCardLoginReply{BKSimCardLoginOutcome::Accepted, {}};
    case BKLogin4SimCardService::kLoginTypeSimCard:
        // The comparison is on the key that BKReplyKey reads, not on the raw text.
        if (BKReplyKey(text) == "OK") {
            return BKSimCardLoginReply{BKSimCardLoginOutcome::Accepted, {}};
        }
        if (BKReplyKey(text) == "NOTACTIVATED") {
            return BKSimCardLoginReply{BKSimCardLoginOutcome::NeedsPasscode, {}};
        }
        // Any other type 1 reply is refused, with the text BKLoginFailureKey picks.
        return refused(BKLoginFailureKey(reply.status, text));
    case BKLogin4SimCardService::kLoginTypeAfterInstallation: {
        // No pair, or a pair whose value gives no user code, ends in the refusal below and nothing
        // is stored.
        const std::optional<std::string> pairValue = BKFirstPairValue(text);
        const std::optional<std::string> userCode = pairValue ? BKReplyUserCode(*pairValue) : std::nullopt;
        if (!userCode) {
            return refused("APPLICATION_UI_INVALIDUSER");
        }
        return BKSimCardLoginReply{BKSimCardLoginOutcome::Installed, *userCode};
    }
    // A type without a command word decodes to Ignored, which report passes over without a call.
    default:
        return BKSimCardLoginReply{BKSimCardLoginOutcome::Ignored, {}};
    }
}

BKLogin4SimCardService::BKLogin4SimCardService(std::int32_t loginType) : loginType_(loginType) {
    // A type without a word keeps the name empty, which the request builder refuses.
    setCommandName(commandNameOfType(loginType));
}

std::vector<std::string> BKLogin4SimCardService::requestFields() const {
    // Only type 2 sends a field, the passcode; types 0 and 1 send none.
    if (loginType_ == kLoginTypeWithPasscode) {
        return {passcode_};
    }
    return {};
}

// Returns true for every outcome; only Installed changes stored state.
bool BKLogin4SimCardService::apply(const BKSimCardLoginReply& reply) {
    if (reply.outcome == BKSimCardLoginOutcome::Installed) {
        BKUtility::sharedUtility().setCode(reply.text);
        // The device is now this customer's: the notes of another customer's orders go.
        BKOrderNotes::shared().keepOnlyNotesOf(BKUtility::sharedUtility().MobileNumber());
    }
    return true;
}

void BKLogin4SimCardService::report(BKLogin4SimCardServiceDelegate& delegate,
                                    const BKDecoded<BKSimCardLoginReply>& decoded) {
    // A decoding error reaches the delegate as kBKResponseFailedStatus with the error's text.
    if (!decoded) {
        delegate.serviceFailedWithError(
            *this, BKServiceResponseError(kBKResponseFailedStatus, decoded.error().text));
        return;
    }
    switch (decoded->outcome) {
    case BKSimCardLoginOutcome::Accepted:
        delegate.loginSimCardSuccess(*this);
        return;
    case BKSimCardLoginOutcome::NeedsPasscode:
        delegate.loginSimCardNeedPasscode(*this);
        return;
    case BKSimCardLoginOutcome::Installed:
        // The mobile number comes from the shared settings, not from the reply.
        delegate.loginSimCardAfterInstallationRegisterMobile(*this,
                                                             BKUtility::sharedUtility().MobileNumber());
        return;
    case BKSimCardLoginOutcome::Refused:
        delegate.loginSimCardPasscodeFailedFailedWithString(*this, decoded->text);
        return;
    case BKSimCardLoginOutcome::Ignored:
        return;
    }
}
