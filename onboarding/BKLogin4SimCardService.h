#pragma once

#include "core/BKCommand.h"
#include "onboarding/BKLogin4SimCardServiceDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

// What a status-200 reply to a SIM-card login says.
enum class BKSimCardLoginOutcome {
    Accepted,
    // "NOTACTIVATED": the login needs the application passcode.
    NeedsPasscode,
    // The first login after installation brought a usable user code.
    Installed,
    // `text` is the localised text to show.
    Refused,
    // A login type without a command word, which is never sent.
    Ignored,
};

struct BKSimCardLoginReply {
    BKSimCardLoginOutcome outcome = BKSimCardLoginOutcome::Refused;
    // Refused: the text to show; Installed: the new user code.
    std::string text;

    bool operator==(const BKSimCardLoginReply&) const = default;
};

// Decodes a SIM-card login reply of one login type (see BKLogin4SimCardService). A status other than 200
// is the error, with the localised text of BKLoginFailureKey.
BKDecoded<BKSimCardLoginReply> BKDecodeSimCardLoginReply(std::int32_t loginType, const BKReply& reply);

// The login by the SIM card's signature, in three types:
//   0 "msspsave": the first login after installation, no field; its reply brings the user code;
//   1 "mssplgn":  every later login, no field;
//   2 "mssplgna": the login with the application passcode (`passcode`, the one field) after type 1 was
//                 answered "NOTACTIVATED".
// No version ends the request. The reply is read bare (no tap sound, no archive row). A text that is not
// accepted is worded by BKLoginFailureKey: the bank's own word, or the server's failure, never the reply
// itself.
// - a status other than 200: serviceFailedWithError, code 400, with the localised text;
// - type 2: accepted, whatever the body;
// - type 1: "OK" accepted, "NOTACTIVATED" asks for the passcode, anything else is a refusal with the
//   localised text;
// - type 0: the value of the first "key=value" pair becomes the user code when BKReplyUserCode reads
//   one in it, then loginSimCardAfterInstallationRegisterMobile; a value that fails, or a
//   reply without such a pair, stores nothing and is a refusal with the localised
//   "APPLICATION_UI_INVALIDUSER". A replay stores nothing.
// Other types have no command word, so the request builder refuses to send them.
class BKLogin4SimCardService final
    : public BKCommand<BKLogin4SimCardService, BKLogin4SimCardServiceDelegate> {
public:
    // The registry knows the class by the word of type 1.
    static constexpr auto kFacts =
        BKCommandFacts("BKLogin4SimCardService", "mssplgn").withoutVersion().readingBare();

    static constexpr std::int32_t kLoginTypeAfterInstallation = 0;
    static constexpr std::int32_t kLoginTypeSimCard = 1;
    static constexpr std::int32_t kLoginTypeWithPasscode = 2;

    std::int32_t loginType() const { return loginType_; }
    const std::string& passcode() const { return passcode_; }
    void setPasscode(std::string passcode) { passcode_ = std::move(passcode); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKSimCardLoginReply> decode(const BKReply& reply) const {
        return BKDecodeSimCardLoginReply(loginType_, reply);
    }
    bool apply(const BKSimCardLoginReply& reply);
    void report(BKLogin4SimCardServiceDelegate& delegate, const BKDecoded<BKSimCardLoginReply>& decoded);

private:
    friend BKCommand;
    explicit BKLogin4SimCardService(std::int32_t loginType = kLoginTypeSimCard);

    std::int32_t loginType_;
    std::string passcode_;
};
