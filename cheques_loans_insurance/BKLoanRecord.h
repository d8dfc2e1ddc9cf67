#pragma once

#include "core/BKReply.h"

#include <string>

// One loan of the own bank as the bank describes it in its reply to the loan information ("loi") and to
// the first step of a loan payment ("il1"). Every value is already in the form the customer reads.
struct BKLoanRecord {
    enum class Kind {
        // Only a fee is due: an interest-free loan's fee, before any instalment.
        FeeOnly,
        // A civil-participation loan (number beginning "66"): no instalment amount of its own, and the
        // whole remaining debt may be paid at once.
        CivilParticipation,
        Instalments,
    };
    Kind kind = Kind::Instalments;

    // The one character ahead of the loan number, as it came.
    std::string leadingMark;
    // The 13-digit loan number as the bank holds it; its first two digits name the kind of loan.
    std::string facilityID;
    // The localised name of that kind, or "" for a prefix that names none.
    std::string typeName;
    std::string owner;
    // Amounts grouped by thousands, counts without their padding, dates "yyyy/mm/dd".
    std::string instalmentAmount;
    std::string firstInstalmentPaidOn;
    std::string overdueInstalments;
    // In a fee-only record, the fee due.
    std::string remainingDebt;
    // The rest are read only when the record is not fee-only.
    std::string lastInstalmentDueOn;
    std::string totalInstalments;
    std::string paidInstalments;
    // Only for instalment loans.
    std::string debtAndPenaltyToDate;
    std::string paidWithPenaltiesToDate;

    bool operator==(const BKLoanRecord&) const = default;
};

// Reads the record from a data reply. Field 0 is cut at fixed places: a mark, one unread character, the
// loan number (13), the instalment amount (15), the first instalment paid (yyyymmdd), the overdue count
// (4) and the remaining debt (15), 57 characters in all; field 1 is the holder. A record whose instalment
// amount, first date and overdue count are all zeros is fee-only and needs nothing more. Any other record
// needs field 2, the last instalment's due date (6 characters or more: the day is everything after the
// month), and field 3: the total and paid counts (4 each), then, for an instalment loan, the debt and
// penalty to date (15) and the amount paid to date (the rest). A reply short of what its kind needs is
// "ERR_BAD_FORMAT", so nothing of it is kept; a server text is a message. Characters are counted as the
// other reply routines count them (UTF-16 code units).
BKDecoded<BKLoanRecord> BKDecodeLoanRecord(const BKReply& reply);

// Which values a loan's text lists. The two commands word an instalment loan differently: the loan
// information names the instalment amount, the payment's first step names the remaining debt twice in
// its place.
enum class BKLoanTextValues { Information, Payment };

// The text of a decoded record: "loi.gharzolhasane.karmozd" over the number, the fee and the holder for a
// fee-only record; otherwise the template "<reply key>.lastversion.rovanta", where the reply key is the
// reply's command, action code and message key, or "loi.a.civilparticipation" for every
// civil-participation loan whatever the reply said. Templates take their values in order.
std::string BKLoanRecordText(const BKLoanRecord& record, const BKReplyParts& reply, BKLoanTextValues values);
