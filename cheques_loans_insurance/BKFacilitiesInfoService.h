#pragma once

#include "cheques_loans_insurance/BKFacilitiesInfoServiceDelegate.h"
#include "cheques_loans_insurance/BKLoanNumberEntry.h"
#include "cheques_loans_insurance/BKLoanRecord.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "loi" reads one loan of the own bank, paid from one of the customer's accounts, as a text: the loan
// number, the account's code and its password go out; the loan record comes back (BKDecodeLoanRecord)
// and is worded with the instalment amount among its values. A fresh record keeps the asked number as a
// saved loan entry.
class BKFacilitiesInfoService final
    : public BKCommand<BKFacilitiesInfoService, BKFacilitiesInfoServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKFacilitiesInfoService", "loi");
    static constexpr auto kDelegateMessage =
        &BKFacilitiesInfoServiceDelegate::facilitiesInfoServiceSeccessWithString;

    const std::string& FacilitieCode() const { return facilitieCode_; }
    void setFacilitieCode(std::string value) { facilitieCode_ = std::move(value); }
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {facilitieCode_, accountCode_, accountPassword_};
    }
    BKDecoded<std::string> decode(const BKReply& reply) const {
        const auto record = BKDecodeLoanRecord(reply);
        if (!record) {
            return record.error();
        }
        return BKLoanRecordText(*record, reply.parts, BKLoanTextValues::Information);
    }
    bool apply(const std::string&) { return BKKeepInquiredLoanNumber(facilitieCode_); }

private:
    friend BKCommand;
    BKFacilitiesInfoService() = default;

    std::string facilitieCode_;
    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKFacilitiesInfoService::accountCode_;
    std::string accountPassword_;
};
