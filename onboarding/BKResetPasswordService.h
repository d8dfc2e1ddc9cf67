#pragma once

#include "core/BKCommand.h"
#include "onboarding/BKResetPasswordServiceDelegate.h"

#include <string>
#include <vector>

// "reset+": asks the server to start a passcode reset; the server sends a verification code to the
// registered number. The command word is "reset+" followed by BKResetDeviceDescription of the device,
// made once at creation; there are no fields, and the version ends the request. A status-200 reply is
// read bare and passed on whole (no tap sound, no archive row); any other status is read the standard
// way (archived) and its text reported as the failure. It stores nothing.
class BKResetPasswordService final
    : public BKCommand<BKResetPasswordService, BKResetPasswordServiceDelegate> {
public:
    // The registry knows the class by the start of its word.
    static constexpr auto kFacts =
        BKCommandFacts("BKResetPasswordService", "reset+").readingBareWhenAccepted();

    std::vector<std::string> requestFields() const { return {}; }
    BKDecoded<std::string> decode(const BKReply& reply) const {
        if (reply.status == 200) {
            return reply.text.value_or("");
        }
        return BKReplyError::message(reply.message);
    }
    // The body is passed on, never shown.
    std::string shownText(const std::string&) const { return parsedMessage(); }
    void report(BKResetPasswordServiceDelegate& delegate, const BKDecoded<std::string>& decoded) {
        if (decoded) {
            delegate.resetPasswordServiceWithString(*this, decoded.value());
        } else {
            delegate.resetPasswordServiceFailedWithError(*this, decoded.error().text);
        }
    }

private:
    friend BKCommand;
    BKResetPasswordService();
};
