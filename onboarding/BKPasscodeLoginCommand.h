#pragma once

#include "core/BKCommand.h"
#include "onboarding/BKLoginReply.h"

#include <string>
#include <vector>

// The shape of the two "lgn" commands: the passcode is the one field, sent after a blank and with no
// version after it. The reply is read bare (no tap sound, no archive row, no split) and decoded by
// BKDecodeLoginReply. Nothing is stored. Each command tells its own protocol.
template <class Command, class Delegate> class BKPasscodeLoginCommand : public BKCommand<Command, Delegate> {
public:
    const std::string& Passcode() const { return passcode_; }
    void setPasscode(std::string passcode) { passcode_ = std::move(passcode); }

    std::vector<std::string> requestFields() const { return {passcode_}; }
    BKDecoded<BKLoginReply> decode(const BKReply& reply) const {
        return BKDecodeLoginReply(reply.status, reply.text.value_or(""));
    }

    // Whether the last reply was the bank's own refusal (BKLoginOutcome::Refused) rather than a server's
    // failure; both reach the delegate as a refusal with its text. Only the bank's refusal says that the
    // passcode is wrong.
    bool refusedByTheBank() const { return refusedByTheBank_; }

protected:
    BKPasscodeLoginCommand() = default;

    // Called by the command's report before it tells a refusal or a server's failure.
    void noteRefusal(const BKLoginReply& reply) {
        refusedByTheBank_ = reply.outcome == BKLoginOutcome::Refused;
    }

private:
    std::string passcode_;
    bool refusedByTheBank_ = false;
};
