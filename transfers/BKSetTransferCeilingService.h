#pragma once

#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "transfers/BKSetTransferCeilingServiceDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

// "mtn": sets the ceiling of one kind of transfer from one of the customer's accounts. It sends the
// account password, the account's `accountcode`, the amount's digits and the kind's number as a decimal (a
// negative one with its sign). Every reply is a text handed on as it is (empty for a reply that carries
// only data fields). Fresh replies are archived without a type.
class BKSetTransferCeilingService final
    : public BKCommand<BKSetTransferCeilingService, BKSetTransferCeilingServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKSetTransferCeilingService", "mtn");
    static constexpr auto kDelegateMessage =
        &BKSetTransferCeilingServiceDelegate::setTransferCeilingServiceSeccessWithString;

    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The account's `accountcode`: its type letter and one digit.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // The kind of transfer, numbered as the server numbers them.
    std::int32_t TransferType() const { return transferType_; }
    void setTransferType(std::int32_t value) { transferType_ = value; }

    std::vector<std::string> requestFields() const {
        return {accountPassword_, accountCode_, amount_.digits(), std::to_string(transferType_)};
    }
    BKDecoded<std::string> decode(const BKReply& reply) const { return reply.message; }

private:
    friend BKCommand;
    BKSetTransferCeilingService() = default;

    std::string accountPassword_;
    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKSetTransferCeilingService::accountCode_;
    BKAmount amount_;
    std::int32_t transferType_ = 0;
};
