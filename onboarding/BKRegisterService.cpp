/*
 * Decodes the reply to each of the three first-run registration steps into one
 * BKRegistrationReply, stores what an accepted reply carries, and tells the delegate exactly one
 * outcome. BKDecodeRegistrationReply looks for a firewall page first, then splits on status 200:
 * the step's own accepted keys, or the text of a failed status. apply writes the user code and the
 * centre flag into the shared settings, and report turns the decoded outcome into a single
 * delegate call. The constructor picks the command word from the register type, and requestFields
 * sends the one field that type needs.
 */
#include "onboarding/BKRegisterService.h"

#include "core/BKLocalization.h"
#include "core/BKShownReplyText.h"
#include "core/BKUtility.h"
#include "core/orders/BKOrderNotes.h"
#include "onboarding/BKDeviceDescription.h"
#include "onboarding/BKUserCode.h"
#include "platform/foundation/Text.h"
#include "platform/services/DeviceProfile.h"

namespace {

// Compared both with the key of a status-200 "save" reply and with the text BKTextForFailedStatus
// gives for any other status; either match is Locked, with no text.
constexpr std::string_view kPasswordLocked = "password.locked";

// Only 0, 1 and 2 have a word; any other type gets the empty string.
std::string registerCommandName(std::int32_t registerType) {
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

// Every other member keeps the struct's default: goMobilePage false, and userCode and
// registeredAtCentre unset, so apply stores nothing for such a reply.
BKRegistrationReply outcome(BKRegistrationOutcome kind, std::string text = {}) {
    BKRegistrationReply reply;
    reply.outcome = kind;
    reply.text = std::move(text);
    return reply;
}

// The lock key is checked before any pair is read. For example, "code=abc123&x=y" gives the pair
// value "abc123", which is accepted and stored. "code=ab-c" fails the user-code rule because of
// the hyphen, and "abc" has no "=" at all; both take the firewall path.
BKRegistrationReply decodeSave(const std::string& text) {
    if (BKReplyKey(text) == kPasswordLocked) {
        return outcome(BKRegistrationOutcome::Locked);
    }
    const std::optional<std::string> pairValue = BKFirstPairValue(text);
    // A value is only checked when the first piece holds an "="; a missing pair and a rejected
    // value end in the same firewall reply.
    const std::optional<std::string> userCode = pairValue ? BKReplyUserCode(*pairValue) : std::nullopt;
    if (!userCode) {
        auto firewall =
            outcome(BKRegistrationOutcome::Firewall, BKLocalizedString("APPLICATION_UI_INVALIDUSER"));
        // report passes this flag to serviceWafFailedAndGoMobilePage; a real firewall page leaves
        // it false.
        firewall.goMobilePage = true;
        return firewall;
    }
    auto registered = outcome(BKRegistrationOutcome::Registered);
    registered.userCode = *userCode;
    return registered;
}

// A reply the step does not accept is told as it came; the keys it accepts are compared as the key the
// reply carries.
BKRegistrationReply decodeAcceptedStatus(std::int32_t registerType, const std::string& text) {
    // The key is read once for the two steps below; "save" reads its own key and pair from the
    // whole text.
    const std::string_view key = BKReplyKey(text);
    switch (registerType) {
    case BKRegisterService::kRegisterTypeSave:
        return decodeSave(text);
    case BKRegisterService::kRegisterTypeConfirm:
        if (key == "OK2" || key == "OK3") {
            auto registered = outcome(BKRegistrationOutcome::Registered);
            // "OK3" sets the flag to true and "OK2" sets it to false; apply writes either value
            // into the settings.
            registered.registeredAtCentre = key == "OK3";
            return registered;
        }
        if (key == "OK5") {
            return outcome(BKRegistrationOutcome::Locked);
        }
        // Any other key, for example "ERR", is NotAccepted and carries the whole body, not just
        // its key.
        return outcome(BKRegistrationOutcome::NotAccepted, text);
    default:
        // Type 0 accepts only "OK"; every other key is NotAccepted, just as under "confirm".
        if (key == "OK") {
            return outcome(BKRegistrationOutcome::Registered);
        }
        return outcome(BKRegistrationOutcome::NotAccepted, text);
    }
}

} // namespace

BKDecoded<BKRegistrationReply> BKDecodeRegistrationReply(std::int32_t registerType, const BKReply& reply) {
    // A missing body is read as "", so every check below runs on empty text instead of failing.
    const std::string text = reply.text.value_or("");
    // The firewall page is checked before the status, so such a body wins whether the status is
    // 200 or not.
    if (auto page = BKFirewallPageText(text)) {
        return outcome(BKRegistrationOutcome::Firewall, std::move(*page));
    }
    if (reply.status == 200) {
        return decodeAcceptedStatus(registerType, text);
    }
    // Only the reply's key, together with the status, decides the shown text.
    const std::string shown = BKTextForFailedStatus(reply.status, std::string(BKReplyKey(text)));
    if (shown == kPasswordLocked) {
        return outcome(BKRegistrationOutcome::Locked);
    }
    return outcome(BKRegistrationOutcome::FailedStatus, BKLocalizedString(shown));
}

// The request builder refuses a type whose word is empty, so such a command is never sent.
BKRegisterService::BKRegisterService(std::int32_t registerType) : registerType_(registerType) {
    // A type without a word keeps the name empty, which the request builder refuses.
    setCommandName(registerCommandName(registerType));
}

// Each type sends one thing: type 0 sends the device fields built from the IMEI and the current
// device profile, type 1 the confirm code, and type 2 the passcode. An unknown type gets an empty
// list.
std::vector<std::string> BKRegisterService::requestFields() const {
    switch (registerType_) {
    case kRegisterTypeRegister:
        return BKRegistrationDeviceFields(BKUtility::sharedUtility().IMEI(),
                                          platform::DeviceProfile::current());
    case kRegisterTypeConfirm:
        return {confirmCode_};
    case kRegisterTypeSave:
        return {passcode_};
    default:
        return {};
    }
}

// Only values the reply carries are stored. Locked, NotAccepted, FailedStatus and Firewall replies
// carry neither, so they change nothing. The result is true in every case.
bool BKRegisterService::apply(const BKRegistrationReply& reply) {
    if (reply.userCode) {
        BKUtility::sharedUtility().setCode(*reply.userCode);
        // The device is now this customer's: the notes of another customer's orders go.
        BKOrderNotes::shared().keepOnlyNotesOf(BKUtility::sharedUtility().MobileNumber());
    }
    // Both "OK2" and "OK3" land here, so the stored flag is overwritten with false or true.
    if (reply.registeredAtCentre) {
        BKUtility::setRegisteredAtMobilebankCenter(*reply.registeredAtCentre);
    }
    return true;
}

void BKRegisterService::report(BKRegisterServiceDelegate& delegate,
                               const BKDecoded<BKRegistrationReply>& decoded) {
    // A text the step does not accept is the server's, as it came: mended and bounded as the base mends
    // the texts it hands on.
    const std::string shown = BKShownReplyText(decoded->text, kBKShownReplyErrorCharacters);
    switch (decoded->outcome) {
    case BKRegistrationOutcome::Registered:
        // The mobile number is read from the settings when the reply is reported, not taken from
        // the reply.
        delegate.registerServiceRegisterMobile(*this, BKUtility::sharedUtility().MobileNumber());
        return;
    case BKRegistrationOutcome::Locked:
        delegate.registerServiceFailedPermanent(*this);
        return;
    case BKRegistrationOutcome::NotAccepted:
        delegate.serviceFailedWithError(*this, BKServiceResponseError(kBKResponseNotAccepted, shown));
        return;
    case BKRegistrationOutcome::FailedStatus:
        delegate.serviceFailedWithError(*this, BKServiceResponseError(kBKResponseFailedStatus, shown));
        return;
    case BKRegistrationOutcome::Firewall:
        // goMobilePage is true only for a "save" reply whose user code was missing or rejected.
        delegate.serviceWafFailedAndGoMobilePage(*this, shown, decoded->goMobilePage);
        return;
    }
}
