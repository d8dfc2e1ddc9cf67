#include "cards/BKTicketATMService.h"

#include "core/BKDigitText.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

namespace {

// Fewer digits leave no withdraw code or no whole date.
constexpr std::size_t kLeastDigits = 6;
constexpr std::size_t kRequestDateDigits = 8;

// The moment of the request as the bank sends it, "yyyymmdd hhmmss", written as receipts write a date
// and a time ("1403/05/21 10:30:15"); a text of any other shape stays as it came.
std::string requestMomentText(const std::string& field) {
    const std::size_t blank = field.find(' ');
    const std::string date = field.substr(0, blank);
    if (date.size() != kRequestDateDigits || !BKIsAsciiDigits(date))
        return field;
    const std::string time = blank == std::string::npos ? std::string() : field.substr(blank + 1);
    if (!BKIsAsciiDigits(time))
        return field;
    return time.empty() ? dateWithSlashes(date, 0) : dateWithSlashes(date, 0) + " " + timeOfDayText(time);
}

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
    ticket.transactionDate = requestMomentText(fields[4]);
    ticket.smsText = platform::formatTemplate(
        BKLocalizedString("wpa.share.msg"),
        {ticket.sourceCard, ticket.amount, ticket.withdrawCode, ticket.expiry, ticket.transactionDate});
    return ticket;
}
