#pragma once

#include "banking/BKGetTransferLimitServiceDelegate.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "gtl": the customer's transfer limits. It sends no field of its own.
//
// A data reply is whole groups of seven fields, one group per account, each a marked packed number: the
// account, the maximums of a transfer within the bank, an interbank transfer and a token-confirmed
// transfer, then the available amounts in the same order. Each group becomes a record of nine texts
// that puts each maximum beside its available amount: account, maximum and available within the bank,
// maximum and available interbank, maximum and available by token, and two empty texts. No fields give
// no records; an incomplete last group is "ERR_BAD_FORMAT". The text shown is the base's (empty for a
// data reply). Fresh replies are archived without a type.
class BKGetTransferLimitService final
    : public BKCommand<BKGetTransferLimitService, BKGetTransferLimitServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKGetTransferLimitService", "gtl");

    using Records = std::vector<std::vector<std::string>>;

    std::vector<std::string> requestFields() const { return {}; }
    BKDecoded<Records> decode(const BKReply& reply) const;
    void report(BKGetTransferLimitServiceDelegate& delegate, const BKDecoded<Records>& decoded);

private:
    friend BKCommand;
    BKGetTransferLimitService() = default;
};
