#pragma once

#include "accounts/BKOneWayServiceDelegate.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The word that names a kind of one-way service on the wire: 0 "max", 1 "spl", 2 "trn"; any other
// type has none and its field is left out of the request.
inline std::optional<std::string_view> oneWayServiceTypeWord(int type) {
    switch (type) {
    case 0:
        return "max";
    case 1:
        return "spl";
    case 2:
        return "trn";
    default:
        return std::nullopt;
    }
}

// The text of a one-way service's data reply: the localised message key used as a format over the
// localised first message parameter and then the next `plainParameters` parameters as they are; a
// parameter the reply lacks is empty.
inline std::string BKOneWayServiceText(const BKReplyParts& parts, std::size_t plainParameters) {
    const auto kind = parts.messageParam(0);
    std::vector<platform::FormatArgument> arguments = {kind ? BKLocalizedString(*kind) : std::string()};
    for (std::size_t i = 1; i <= plainParameters; ++i) {
        arguments.emplace_back(std::string(parts.messageParam(i).value_or(std::string_view())));
    }
    return platform::formatTemplate(BKLocalizedString(parts.messageKey), arguments);
}

// "srv": requests a one-way service of a kind on an account. The fields are the type word (when the
// type has one), the account number, the password and, for the kind "max" only, the amount's digits. A data
// reply is worded as the localised message key used as a format over the localised first message
// parameter and the second and third as they are. No screen sends it; the reply replay makes it by the
// word "srv" and reads parsedMessage().
class BKOneWayService final : public BKCommand<BKOneWayService, BKOneWayServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKOneWayService", "srv");
    static constexpr auto kDelegateMessage = &BKOneWayServiceDelegate::oneWayServiceSeccessWithString;

    int Type() const { return type_; }
    void setType(int value) { type_ = value; }
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        std::vector<std::string> fields;
        if (const auto word = oneWayServiceTypeWord(type_)) {
            fields.emplace_back(*word);
        }
        fields.push_back(accountNumber_);
        fields.push_back(accountPassword_);
        if (type_ == kTypeWithAmount) {
            fields.push_back(amount_.digits());
        }
        return fields;
    }
    BKDecoded<std::string> decode(const BKReply& reply) const {
        if (!reply.isDataReply()) {
            return BKReplyError::message(reply.message);
        }
        return BKOneWayServiceText(reply.parts, 2);
    }

private:
    friend BKCommand;
    BKOneWayService() = default;

    // The kind "max" is the only one that carries an amount.
    static constexpr int kTypeWithAmount = 0;

    int type_ = 0;
    std::string accountNumber_;
    std::string accountPassword_;
    BKAmount amount_;
};
