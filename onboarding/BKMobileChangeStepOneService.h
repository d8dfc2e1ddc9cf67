#pragma once

#include "core/BKCommand.h"
#include "onboarding/BKMobileChangeStepOneServiceDelegate.h"

#include <string>
#include <vector>

// What a "cm1" reply says: the text to show, and whether the code was sent.
struct BKMobileChangeStepOneReply {
    bool codeSent = false;
    std::string text;

    bool operator==(const BKMobileChangeStepOneReply&) const = default;
};

// "cm1": names the new mobile number (country code and number, the one field), to which the server
// sends a verification code. The reply is read the standard way and archived; the action code "0" is
// the success, everything else (HTTP failures, which carry no action code, included) the other message,
// each with the reply's text. Nothing is stored: the new number travels to "cm2" with the screens.
class BKMobileChangeStepOneService final
    : public BKCommand<BKMobileChangeStepOneService, BKMobileChangeStepOneServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKMobileChangeStepOneService", "cm1");

    const std::string& MobileNumber() const { return mobileNumber_; }
    void setMobileNumber(std::string number) { mobileNumber_ = std::move(number); }

    std::vector<std::string> requestFields() const { return {mobileNumber_}; }
    BKDecoded<BKMobileChangeStepOneReply> decode(const BKReply& reply) const {
        return BKMobileChangeStepOneReply{reply.parts.actionCode == "0", reply.message};
    }
    std::string shownText(const BKMobileChangeStepOneReply& answer) const { return answer.text; }
    void report(BKMobileChangeStepOneServiceDelegate& delegate,
                const BKDecoded<BKMobileChangeStepOneReply>& decoded) {
        // The answer's text, as the base mended it.
        if (decoded->codeSent) {
            delegate.mobileChangeStepOneServiceSuccessWithString(*this, parsedMessage());
        } else {
            delegate.mobileChangeStepOneServiceWithString(*this, parsedMessage());
        }
    }

private:
    friend BKCommand;
    BKMobileChangeStepOneService() = default;

    std::string mobileNumber_;
};
