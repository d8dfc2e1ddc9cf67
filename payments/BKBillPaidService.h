#pragma once

#include "core/BKCommand.h"
#include "payments/BKBillPaidServiceDelegate.h"
#include "payments/BKPaidBillsReply.h"

#include <string>
#include <vector>

// "pgs": the bills paid between two days, both given as eight digits (yyyymmdd of the Persian
// calendar, see packDateYYYYMMDD), the first day first. The reply lists the bills (BKDecodePaidBills).
class BKBillPaidService final : public BKCommand<BKBillPaidService, BKBillPaidServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKBillPaidService", "pgs");
    static constexpr auto kDelegateMessage = &BKBillPaidServiceDelegate::billPaidServiceSeccessWithString;

    const std::string& Date1() const { return date1_; }
    void setDate1(std::string value) { date1_ = std::move(value); }
    const std::string& Date2() const { return date2_; }
    void setDate2(std::string value) { date2_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {date1_, date2_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const { return BKDecodePaidBills(reply); }

private:
    friend BKCommand;
    BKBillPaidService() = default;

    std::string date1_;
    std::string date2_;
};
