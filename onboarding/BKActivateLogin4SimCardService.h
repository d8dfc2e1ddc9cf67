#pragma once

#include "core/BKCommand.h"
#include "core/BKLocalization.h"
#include "onboarding/BKActivateLogin4SimCardServiceDelegate.h"

#include <string>
#include <variant>
#include <vector>

// "mssplgns": activates the SIM-card login, so that later SIM-card logins need no passcode. No field; the
// version ends the request. The reply is read bare (no tap sound, no archive row): "OK" is the success
// whatever the status; anything else is the refusal, with the text ("http.503" / "http.504" for those
// statuses) looked up in the string table. It stores nothing.
class BKActivateLogin4SimCardService final
    : public BKCommand<BKActivateLogin4SimCardService, BKActivateLogin4SimCardServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKActivateLogin4SimCardService", "mssplgns").readingBare();

    std::vector<std::string> requestFields() const { return {}; }
    BKDecoded<std::monostate> decode(const BKReply& reply) const {
        const std::string text = reply.text.value_or("");
        const std::string_view key = BKReplyKey(text);
        if (key == "OK") {
            return std::monostate{};
        }
        return BKReplyError::message(
            BKLocalizedString(BKTextForFailedStatus(reply.status, std::string(key))));
    }
    void report(BKActivateLogin4SimCardServiceDelegate& delegate, const BKDecoded<std::monostate>& decoded) {
        if (decoded) {
            delegate.loginServiceSeccess(*this);
        } else {
            delegate.loginServiceSeccessFailedWithString(*this, decoded.error().text);
        }
    }

private:
    friend BKCommand;
    BKActivateLogin4SimCardService() = default;
};
