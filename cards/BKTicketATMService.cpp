#include "cards/BKTicketATMService.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

namespace {

// Fewer digits leave no withdraw code or no whole date.
constexpr std::size_t kLeastDigits = 6;

} // namespace

BKDecoded<BKATMTicket> BKTicketATMService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    if (fields.size() < 5) {
        return BKReplyError::badFormat();
    }
    for (std::size_t i = 0; i < 5; ++i) {
        if (fields[i].empty()) {
            return BKReplyError::badFormat();
        }
    }
    const std::string withdraw = unpackMarkedDigitPairs(fields[1]);
    const std::string expiry = unpackMarkedDigitPairs(fields[2]);
    if (withdraw.size() < kLeastDigits || expiry.size() < kLeastDigits) {
        return BKReplyError::badFormat();
    }
    BKATMTicket ticket;
    ticket.sourceCard = unpackMarkedDigitPairs(fields[0]);
    ticket.withdrawCode = withdraw.substr(kLeastDigits);
    ticket.expiry =
        platform::formatTemplate("%@/%@/%@", {expiry.substr(0, 4), expiry.substr(4, 2), expiry.substr(6)});
    ticket.amount = groupThousands(unpackMarkedDigitPairs(fields[3]));
    ticket.transactionDate = fields[4];
    ticket.smsText = platform::formatTemplate(
        BKLocalizedString("wpa.share.msg"),
        {ticket.sourceCard, ticket.amount, ticket.withdrawCode, ticket.expiry, ticket.transactionDate});
    return ticket;
}
