#pragma once

#include "accounts/BKDeleteOneWayServiceDelegate.h"
#include "accounts/BKOneWayService.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "dis": deletes a one-way service of a kind on an account. The fields are the type word (when the type
// has one, see oneWayServiceTypeWord) and the account number. A data reply is worded as the localised
// message key used as a format over the localised first message parameter and the second as it is; a
// parameter the reply lacks is empty. No screen sends it; the reply replay makes it by the word "dis".
class BKDeleteOneWayService final : public BKCommand<BKDeleteOneWayService, BKDeleteOneWayServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKDeleteOneWayService", "dis");
    static constexpr auto kDelegateMessage =
        &BKDeleteOneWayServiceDelegate::deleteOneWayServiceSeccessWithString;

    int Type() const { return type_; }
    void setType(int value) { type_ = value; }
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        std::vector<std::string> fields;
        if (const auto word = oneWayServiceTypeWord(type_)) {
            fields.emplace_back(*word);
        }
        fields.push_back(accountNumber_);
        return fields;
    }
    BKDecoded<std::string> decode(const BKReply& reply) const {
        if (!reply.isDataReply()) {
            return BKReplyError::message(reply.message);
        }
        return BKOneWayServiceText(reply.parts, 1);
    }

private:
    friend BKCommand;
    BKDeleteOneWayService() = default;

    int type_ = 0;
    std::string accountNumber_;
};
