/*
 * Decodes the loan-information and payment-step replies into a BKLoanRecord, then words that
 * record. Field 0 is read as UTF-16 units and cut at fixed pieces. The all-zero fee test settles
 * the fee-only kind before fields 2 and 3 are needed. Only instalment loans read the two extra
 * amounts of field 3. BKLoanRecordText then picks a template key by kind and fills the values in
 * the order that template expects.
 */
#include "cheques_loans_insurance/BKLoanRecord.h"

#include "core/BKInputRules.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/UnicodeText.h"

#include <unicode/unistr.h>

#include <cstdint>

namespace {

// Field 0: where each piece starts and how long it is.
struct Piece {
    // Offset and length in UTF-16 code units, as tempSubString takes them.
    int32_t at;
    int32_t length;
};
constexpr Piece kLeadingMark{0, 1};
constexpr Piece kFacilityID{2, 13};
constexpr Piece kInstalmentAmount{15, 15};
constexpr Piece kFirstPaidDate{30, 8};
constexpr Piece kOverdueCount{38, 4};
constexpr Piece kRemainingDebt{42, 15};
// The end of the remaining debt: 42 + 15, the least field 0 must hold before any piece is cut.
constexpr int32_t kRecordLength = 57;
// The instalment amount, the first date and the overdue count together: all zeros in a fee-only record.
constexpr Piece kFeeOnlyTest{15, 27};

// Field 3.
constexpr Piece kTotalCount{0, 4};
constexpr Piece kPaidCount{4, 4};
constexpr Piece kDebtAndPenalty{8, 15};
// Field 3's shortest length for a civil-participation loan: just the two four-character counts.
constexpr int32_t kCountsLength = 8;
// The paid-to-date amount runs from here to the end of field 3, after the 15-character debt and
// penalty that start at 8.
constexpr int32_t kPaidToDateAt = 23;

// The date form cuts year and month and keeps the rest as the day, so six characters are enough.
constexpr int32_t kShortestDate = 6;

constexpr std::string_view kCivilParticipationPrefix = "66";

// The decoder checks each field's length before cutting, so every piece read here lies inside its
// text.
std::string cut(const icu::UnicodeString& units, Piece piece) {
    return platform::utf8FromUnicode(units.tempSubString(piece.at, piece.length));
}

std::string from(const icu::UnicodeString& units, int32_t at) {
    return platform::utf8FromUnicode(units.tempSubString(at));
}

// Zeros are stripped before grouping, so only the significant digits are grouped:
// "000000001234567" is grouped as 1234567.
std::string amount(const icu::UnicodeString& units, Piece piece) {
    return groupThousands(stripLeadingZeros(cut(units, piece)));
}

// "yyyy/mm/dd": four characters of year, two of month and the rest as the day.
std::string dateForm(const std::string& date) {
    const icu::UnicodeString units = platform::unicodeFromUtf8(date);
    return cut(units, {0, 4}) + "/" + cut(units, {4, 2}) + "/" + from(units, 6);
}

} // namespace

BKDecoded<BKLoanRecord> BKDecodeLoanRecord(const BKReply& reply) {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // Field 1, the holder, is read for every kind, so two fields are the least any record needs.
    if (fields.size() < 2) {
        return BKReplyError::badFormat();
    }
    const icu::UnicodeString first = platform::unicodeFromUtf8(fields[0]);
    // Length is counted in UTF-16 units to match the piece offsets; 57 reaches the end of the
    // remaining debt.
    if (first.length() < kRecordLength) {
        return BKReplyError::badFormat();
    }
    BKLoanRecord record;
    record.leadingMark = cut(first, kLeadingMark);
    record.facilityID = cut(first, kFacilityID);
    // The lambda hands getLoanType the localisation lookup for the name it picks from the loan
    // number.
    record.typeName =
        getLoanType(record.facilityID, [](std::string_view key) { return BKLocalizedString(key); });
    record.owner = fields[1];
    record.instalmentAmount = amount(first, kInstalmentAmount);
    record.firstInstalmentPaidOn = dateForm(cut(first, kFirstPaidDate));
    record.overdueInstalments = stripLeadingZeros(cut(first, kOverdueCount));
    record.remainingDebt = amount(first, kRemainingDebt);
    // The instalment amount, first date and overdue count are tested as one 27-character piece
    // from 15 to 42. A fee-only record returns here, before fields 2 and 3 are checked, so a
    // two-field reply is enough for it.
    if (isAllharactersZero(cut(first, kFeeOnlyTest))) {
        record.kind = BKLoanRecord::Kind::FeeOnly;
        return record;
    }

    // The kind is settled before the length checks because it decides how long field 3 must be.
    record.kind = record.facilityID.starts_with(kCivilParticipationPrefix)
                      ? BKLoanRecord::Kind::CivilParticipation
                      : BKLoanRecord::Kind::Instalments;
    if (fields.size() < 4) {
        return BKReplyError::badFormat();
    }
    const icu::UnicodeString counts = platform::unicodeFromUtf8(fields[3]);
    // Instalment loans need 23 characters to reach the paid-to-date amount; civil-participation
    // loans need only the 8 of the counts.
    const int32_t needed = record.kind == BKLoanRecord::Kind::Instalments ? kPaidToDateAt : kCountsLength;
    // Field 2 is measured in UTF-16 units like the rest; dateForm takes everything after the month
    // as the day, so a longer field gives a longer day.
    if (platform::unicodeFromUtf8(fields[2]).length() < kShortestDate || counts.length() < needed) {
        return BKReplyError::badFormat();
    }
    record.lastInstalmentDueOn = dateForm(fields[2]);
    record.totalInstalments = stripLeadingZeros(cut(counts, kTotalCount));
    record.paidInstalments = stripLeadingZeros(cut(counts, kPaidCount));
    if (record.kind == BKLoanRecord::Kind::Instalments) {
        record.debtAndPenaltyToDate = amount(counts, kDebtAndPenalty);
        // The bank pads this amount as it pads the others; shown beside them, its zeros read as digits.
        record.paidWithPenaltiesToDate = groupThousands(stripLeadingZeros(from(counts, kPaidToDateAt)));
    }
    return record;
}

// Templates take their values by position, so each list below must keep the order its template
// names them in.
std::string BKLoanRecordText(const BKLoanRecord& record, const BKReplyParts& reply, BKLoanTextValues values) {
    using Kind = BKLoanRecord::Kind;
    if (record.kind == Kind::FeeOnly) {
        return platform::formatTemplate(BKLocalizedString("loi.gharzolhasane.karmozd"),
                                        {record.facilityID, record.remainingDebt, record.owner});
    }
    // A civil-participation loan uses a fixed key whatever command answered; other loans take the
    // key from the reply.
    const std::string replyKey = record.kind == Kind::CivilParticipation
                                     ? std::string("loi.a.civilparticipation")
                                     : reply.command + reply.actionCode + reply.messageKey;
    // Both kinds of key get the same suffix to reach their template.
    const std::string format = BKLocalizedString(replyKey + ".lastversion.rovanta");
    if (record.kind == Kind::CivilParticipation) {
        return platform::formatTemplate(format, {record.typeName, record.owner, record.facilityID,
                                                 record.remainingDebt, record.firstInstalmentPaidOn,
                                                 record.overdueInstalments, record.lastInstalmentDueOn,
                                                 record.totalInstalments, record.paidInstalments});
    }
    // For a payment, the fourth place gets the remaining debt, so that value fills both the fourth
    // and the seventh places.
    const std::string& fourth =
        values == BKLoanTextValues::Information ? record.instalmentAmount : record.remainingDebt;
    return platform::formatTemplate(format, {record.typeName, record.owner, record.facilityID, fourth,
                                             record.firstInstalmentPaidOn, record.overdueInstalments,
                                             record.remainingDebt, record.lastInstalmentDueOn,
                                             record.totalInstalments, record.paidInstalments,
                                             record.debtAndPenaltyToDate, record.paidWithPenaltiesToDate});
}
