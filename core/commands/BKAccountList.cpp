/*
 * Decodes the account list of a data reply into records and replaces the stored Account rows with
 * them. BKDecodeAccountList cuts the unpacked data field 0 into fixed 14-character records and
 * reads the default position from data field 1. BKReplaceAccountRows deletes every row and inserts
 * the new ones inside one BKSaveChangeOnItsOwn call. BKStoreAccountRows runs that on the shared
 * context and records in BKStoreContext whether the list was stored.
 */
#include "core/commands/BKAccountList.h"
#include "core/BKAccountNumber.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKStoreChange.h"
#include "core/BKStoreContext.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

#include <cstddef>

namespace {

// Each record starts with a two-character type code; the account number is its first
// BKAccountNumber::kLength characters, and the character right after the number is the code digit.
constexpr std::size_t kRecordLength = 14;
constexpr std::size_t kTypeCodeLength = 2;
// A position with more significant digits than this lies past the records of any reply: it marks no
// account. Leading zeros do not count, so a long zero-padded index still reads as its value.
constexpr std::size_t kMaxIndexDigits = 9;

// The position of the default account, read from the field's leading digits (none reads as 0), or
// nothing when it is too large to match any record.
std::optional<std::size_t> defaultIndex(std::string_view field) {
    // Traces: "007" skips its zeros and reads 7; "12ab" stops at 'a' and reads 12; "" reads 0;
    // "1234567890" has ten significant digits and gives nothing.
    std::size_t value = 0;
    std::size_t significantDigits = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') {
            break;
        }
        // Zeros before the first nonzero digit are skipped without counting, so "000000000003"
        // reads as 3.
        if (value == 0 && c == '0') {
            continue;
        }
        // At most nine digits are accumulated, so the value stays below 10^9 and cannot overflow
        // size_t.
        if (++significantDigits > kMaxIndexDigits) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

} // namespace

std::string accountTypeLetter(std::string_view typeCode) {
    if (typeCode == "01") {
        return "j";
    }
    if (typeCode == "02") {
        return "k";
    }
    if (typeCode == "03") {
        return "p";
    }
    // Any other code, including a shorter one, has no letter.
    return "";
}

std::string accountTypeName(std::string_view account) {
    const std::string letter = accountTypeLetter(account.substr(0, 2));
    // An empty letter is returned as it is, not looked up as a localisation key.
    return letter.empty() ? std::string() : BKLocalizedString(letter);
}

std::optional<std::vector<BKAccountRecord>> BKDecodeAccountList(const BKReplyParts& parts) {
    const auto listField = parts.dataField(0);
    const auto indexField = parts.dataField(1);
    // Both fields must be present; an index field that is present but empty still reads as
    // position 0.
    if (!listField || !indexField) {
        return std::nullopt;
    }
    const std::string list = unpackDigitPairs(*listField);
    // The check is on the unpacked length: 28 characters give two records, while 27 rejects the
    // whole reply rather than dropping a partial record.
    if (list.size() % kRecordLength != 0) {
        return std::nullopt;
    }
    // A position read as nothing matches no record, so the list then has no default account.
    const auto index = defaultIndex(*indexField);
    std::vector<BKAccountRecord> records;
    for (std::size_t at = 0; at + kRecordLength <= list.size(); at += kRecordLength) {
        const std::string_view record = std::string_view(list).substr(at, kRecordLength);
        const std::string typeCode(record.substr(0, kTypeCodeLength));
        // accountcode is the type letter plus the code digit ("02" with digit 5 gives "k5", an
        // unknown type just "5"), name holds the raw type code, and records.size() before the push
        // is this record's position.
        records.push_back(
            {std::string(record.substr(0, BKAccountNumber::kLength)),
             accountTypeLetter(typeCode) + std::string(record.substr(BKAccountNumber::kLength, 1)), typeCode,
             index && *index == records.size()});
    }
    return records;
}

bool BKReplaceAccountRows(platform::ManagedObjectContext& context,
                          const std::vector<BKAccountRecord>& records) {
    // When the lambda returns false, what is saved or rolled back is left to BKSaveChangeOnItsOwn.
    return BKSaveChangeOnItsOwn(context, [&] {
        platform::Error error;
        const auto existing = context.executeFetchRequest(
            platform::FetchRequest{Account::kEntityName, std::nullopt, {}, 0}, &error);
        // A failed fetch is detected only by a non-empty error domain; nothing is deleted in that
        // case.
        if (!error.domain.empty()) {
            return false;
        }
        // Every existing row is deleted before any insert, so an empty record list leaves no
        // Account rows.
        for (const auto& row : existing) {
            context.deleteObject(row);
        }
        for (const auto& record : records) {
            const auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
            // A failed insert abandons the whole rebuild, not just that record.
            if (row == nullptr) {
                return false;
            }
            row->setAccountnumber(record.accountnumber);
            row->setAccountcode(record.accountcode);
            row->setName(record.name);
            row->setDefaultaccount(record.defaultaccount);
        }
        return true;
    });
}

bool BKStoreAccountRows(const std::vector<BKAccountRecord>& records) {
    const auto& context = BKUtility::sharedUtility().managedObjectContext();
    // Without a context the short-circuit skips the rebuild and counts it as stored.
    const bool stored = context == nullptr || BKReplaceAccountRows(*context, records);
    // The flag is cleared by any later successful store.
    BKStoreContext::shared().setAccountListNotSaved(!stored);
    return stored;
}
