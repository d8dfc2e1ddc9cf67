#pragma once

#include "core/BKCommand.h"
#include "onboarding/BKRegisterServiceDelegate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How one registration step ended.
enum class BKRegistrationOutcome {
    // The step succeeded.
    Registered,
    // The registration or the passcode is locked for good.
    Locked,
    // A status-200 reply the step does not accept: error 11 with `text`, the reply as it came.
    NotAccepted,
    // Any other status: error 400 with `text`, localised.
    FailedStatus,
    // A firewall page (`text` without its marks) or, with `goMobilePage`, an unusable user code.
    Firewall,
};

struct BKRegistrationReply {
    BKRegistrationOutcome outcome = BKRegistrationOutcome::Registered;
    std::string text;
    bool goMobilePage = false;
    // A registered "save": the user code to store.
    std::optional<std::string> userCode;
    // A registered "confirm": whether the customer is registered at the bank's mobile-banking centre.
    std::optional<bool> registeredAtCentre;

    bool operator==(const BKRegistrationReply&) const = default;
};

// Decodes the bare reply to one registration step (see BKRegisterService). Every reply has a value.
BKDecoded<BKRegistrationReply> BKDecodeRegistrationReply(std::int32_t registerType, const BKReply& reply);

// The three steps of a first run, chosen by the register type:
//   0 "register": the device identifier and a description of the device (see BKDeviceDescription.h);
//   1 "confirm":  the verification code the server sent by SMS (`ConfirmCode`);
//   2 "save":     the passcode the user created or already has (`Passcode`).
// The field follows the command word after a "+" and no version ends the request. The reply is read
// bare: no tap sound, no archive row. Exactly one outcome follows each reply:
// - a body beginning "w.code01", whatever the status: serviceWafFailedAndGoMobilePage with the body
//   without its marks, and NO;
// - status 200: "register" accepts "OK"; "confirm" accepts "OK2" (not registered at the bank's
//   mobile-banking centre) and "OK3" (registered), which set that flag of the settings, and "OK5" is the
//   permanent failure; any other text is error 11 with the text unchanged. "save" reads "password.locked"
//   as the permanent failure; otherwise it takes the value of the first "key=value" pair as the user code
//   and stores it when BKReplyUserCode reads one in it; a value that fails, or a reply without such a pair,
//   stores nothing and takes the firewall path with the localised "APPLICATION_UI_INVALIDUSER" and YES;
// - any other status: "password.locked" is the permanent failure; anything else is error 400 with the
//   localised text ("http.503" / "http.504" for those statuses).
// Every text the delegate is handed is mended and bounded by BKShownReplyText. Success is
// registerServiceRegisterMobile with the settings' mobile number. A replayed reply (see
// BKService::replayStoredReply) stores nothing. Types other than 0, 1 and 2 have no command word, so the
// request builder refuses to send them.
class BKRegisterService final : public BKCommand<BKRegisterService, BKRegisterServiceDelegate> {
public:
    // The registry knows the class by the word of type 0.
    static constexpr auto kFacts =
        BKCommandFacts("BKRegisterService", "register").joinedByPlus().withoutVersion().readingBare();

    static constexpr std::int32_t kRegisterTypeRegister = 0;
    static constexpr std::int32_t kRegisterTypeConfirm = 1;
    static constexpr std::int32_t kRegisterTypeSave = 2;

    std::int32_t RegisterType() const { return registerType_; }
    const std::string& ConfirmCode() const { return confirmCode_; }
    void setConfirmCode(std::string code) { confirmCode_ = std::move(code); }
    const std::string& Passcode() const { return passcode_; }
    void setPasscode(std::string passcode) { passcode_ = std::move(passcode); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKRegistrationReply> decode(const BKReply& reply) const {
        return BKDecodeRegistrationReply(registerType_, reply);
    }
    bool apply(const BKRegistrationReply& reply);
    void report(BKRegisterServiceDelegate& delegate, const BKDecoded<BKRegistrationReply>& decoded);

private:
    friend BKCommand;
    // A command of one register type, with the command word of that type.
    explicit BKRegisterService(std::int32_t registerType = kRegisterTypeRegister);

    std::int32_t registerType_;
    std::string confirmCode_;
    std::string passcode_;
};
