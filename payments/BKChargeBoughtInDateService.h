#pragma once

#include "banking/BKChargeReplies.h"
#include "core/BKCommand.h"
#include "payments/BKChargeBoughtInDateServiceDelegate.h"

#include <string>
#include <vector>

// "scd": the charge codes the customer bought on one day. It sends the day as eight digits, year, month
// and day; the reply lists the codes (see BKDecodeChargeList).
class BKChargeBoughtInDateService final
    : public BKCommand<BKChargeBoughtInDateService, BKChargeBoughtInDateServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKChargeBoughtInDateService", "scd");
    static constexpr auto kDelegateMessage =
        &BKChargeBoughtInDateServiceDelegate::chargeBoughtInDateServiceSeccessWithString;

    // "yyyymmdd".
    const std::string& Date() const { return date_; }
    void setDate(std::string value) { date_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {date_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const { return BKDecodeChargeList(reply); }

private:
    friend BKCommand;
    BKChargeBoughtInDateService() = default;

    std::string date_;
};
