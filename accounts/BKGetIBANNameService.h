#pragma once

#include "accounts/BKGetIBANNameServiceDelegate.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// What an owner-name reply says: the name in its first data field (empty when the server knows none),
// and the text the base worded for the reply, which a data reply leaves empty.
struct BKIBANOwnerName {
    std::string name;
    std::string text;

    bool operator==(const BKIBANOwnerName&) const = default;
};

// "acn": asks for the name of the owner of an account of the bank, by its 13-digit number (the one
// field). A reply with data fields carries the name in its first field: a name goes to
// getIBANNameServiceSuccessWithString, an empty one to getIBANNameServiceNoOwnerName. A reply without
// data fields goes to getIBANNameServiceFailWithString with the worded text ("ERR_BAD_FORMAT" when the
// base worded nothing). parsedMessage() stays empty after a data reply that carried a name, so a replay
// shows nothing for it.
class BKGetIBANNameService final : public BKCommand<BKGetIBANNameService, BKGetIBANNameServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKGetIBANNameService", "acn");

    // The 13-digit account number.
    const std::string& accountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountNumber_}; }
    BKDecoded<BKIBANOwnerName> decode(const BKReply& reply) const {
        if (const auto name = reply.parts.dataField(0)) {
            return BKIBANOwnerName{std::string(*name), reply.message};
        }
        if (reply.isDataReply()) {
            return BKReplyError::badFormat();
        }
        return BKReplyError::message(reply.message);
    }
    std::string shownText(const BKIBANOwnerName& owner) const { return owner.text; }
    void report(BKGetIBANNameServiceDelegate& delegate, const BKDecoded<BKIBANOwnerName>& decoded) {
        if (!decoded) {
            delegate.getIBANNameServiceFailWithString(*this, decoded.error().text);
        } else if (decoded->name.empty()) {
            delegate.getIBANNameServiceNoOwnerName(*this);
        } else {
            delegate.getIBANNameServiceSuccessWithString(*this, decoded->name);
        }
    }

private:
    friend BKCommand;
    BKGetIBANNameService() = default;

    std::string accountNumber_;
};
