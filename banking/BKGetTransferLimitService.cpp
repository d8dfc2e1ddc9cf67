/*
 * Decodes a "gtl" data reply into one record of nine texts for each group of seven fields, and
 * hands the outcome to the delegate. decode checks the reply kind and that the fields divide into
 * whole groups, then reorders and unpacks each group; report sends a failure to the text message
 * and a success to the list message.
 */
#include "banking/BKGetTransferLimitService.h"

#include "core/BKReplyFields.h"

#include <array>

namespace {

constexpr std::size_t kGroupFields = 7;
// The group's field for each place of a record before its two empty texts: the account, then each
// maximum beside its available amount.
constexpr std::array<std::size_t, kGroupFields> kRecordOrder = {0, 1, 4, 2, 5, 3, 6};

} // namespace

BKDecoded<BKGetTransferLimitService::Records> BKGetTransferLimitService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // Zero fields pass this check (0 % 7 is 0) and give no records; ten fields fail it.
    if (fields.size() % kGroupFields != 0) {
        return BKReplyError::badFormat();
    }
    Records records;
    for (std::size_t group = 0; group < fields.size(); group += kGroupFields) {
        std::vector<std::string> record;
        // Example: a group's fields 0 to 6 come out as 0, 1, 4, 2, 5, 3, 6, so field 4 follows
        // field 1.
        for (const std::size_t field : kRecordOrder) {
            record.push_back(unpackMarkedDigitPairs(fields[group + field]));
        }
        // These two empty texts fill out the nine places of each record.
        record.emplace_back();
        record.emplace_back();
        records.push_back(std::move(record));
    }
    return records;
}

void BKGetTransferLimitService::report(BKGetTransferLimitServiceDelegate& delegate,
                                       const BKDecoded<Records>& decoded) {
    if (!decoded) {
        delegate.getTransferLimitServiceSuccessWithString(*this, decoded.error().text);
        return;
    }
    delegate.getTransferLimitServiceSuccessInList(*this, *decoded);
}
