#pragma once

#include "cheques_loans_insurance/BKChequeNumber.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckServiceDelegate.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "cbi": the statement of the cheque book that holds one cheque of one of the customer's accounts. It
// sends the cheque number (ten digits, zeros in front), the account password and the account's
// `accountcode`, in that order. A data reply carries seven values, used as they come, which fill the
// eight places of "cbi.a": the fourth value fills both the fourth and the fifth.
// Fewer than seven values are "ERR_BAD_FORMAT"; a server text is shown as it is. Nothing on the device
// changes.
class BKSuratHesabDasteCheckService final
    : public BKCommand<BKSuratHesabDasteCheckService, BKSuratHesabDasteCheckServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKSuratHesabDasteCheckService", "cbi");
    static constexpr auto kDelegateMessage =
        &BKSuratHesabDasteCheckServiceDelegate::suratHesabDasteCheckServiceSuccessWithString;

    // As typed: the zeros in front are added when the request is built.
    const std::string& checkNo() const { return checkNo_; }
    void setCheckNo(std::string value) { checkNo_ = std::move(value); }
    const std::string& accountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The chosen account's `accountcode`.
    const std::string& accountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {BKChequeNumberAsSent(checkNo_), accountPassword_, accountCode_};
    }
    BKDecoded<std::string> decode(const BKReply& reply) const;

private:
    friend BKCommand;
    BKSuratHesabDasteCheckService() = default;

    std::string checkNo_;
    std::string accountPassword_;
    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKSuratHesabDasteCheckService::accountCode_;
};
