/*
 * Reads the insurance and chequebook records of the data set into BankData, and checks the cheque
 * books once all records are in. Each reader returns a problem text, or an empty string when the
 * record is fine, and appends to `data` only on success. checkChequeBooks looks each book's
 * account up, so it needs the accounts loaded before it runs.
 */
#include "testing/bank_server/BankDataInsurance.h"

#include "testing/bank_server/AccountNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace test_bank {

namespace {

constexpr std::size_t kLongestInsuranceID = 10;
constexpr std::size_t kLongestChequeBookSerial = 10;
constexpr std::size_t kChequeDigits = 10;
constexpr std::size_t kDayDigits = 8;
constexpr int kMostLeaves = 100;

bool isDigitsOfLength(std::string_view text, std::size_t shortest, std::size_t longest) {
    return text.size() >= shortest && text.size() <= longest &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes one to three digits, so the result lies between 0 and 999; anything else, an empty field
// included, gives nothing.
std::optional<int> smallCount(std::string_view text) {
    int value = 0;
    if (!isDigitsOfLength(text, 1, 3) ||
        std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

std::int64_t chequeValue(const std::string& digits) {
    return std::stoll(digits);
}

} // namespace

std::string readInsuranceRecord(std::string_view record, const std::vector<std::string_view>& words,
                                BankData& data) {
    if (words.size() < 3 || !isDigitsOfLength(words[1], 1, kLongestInsuranceID)) {
        return "an insurance line is \"insurance ID NAME\": an identifier of 1 to 10 digits and a name";
    }
    // The name starts where the third word starts in `record` and runs to the record's end, so
    // inner blanks survive; the offset is right only because `words` are views into `record`.
    const auto nameStart = static_cast<std::size_t>(words[2].data() - record.data());
    const std::string_view name = record.substr(nameStart);
    if (name.find_first_of("|~") != std::string_view::npos) {
        return "an insurance name holds no \"|\" or \"~\"";
    }
    data.insurances.push_back({std::string(words[1]), std::string(name)});
    return {};
}

std::string readChequeBookRecord(const std::vector<std::string>& fields, BankData& data) {
    const std::string usage =
        "a chequebook line is \"chequebook ACCOUNT SERIAL FIRSTCHEQUE LEAVES USED "
        "CANCELLED ISSUED\": a serial of 1 to 10 digits, ten digits of the first "
        "cheque, 1 to 100 leaves, used and cancelled counts within them, a day YYYYMMDD";
    if (fields.size() != 8) {
        return usage;
    }
    const auto leaves = smallCount(fields[4]);
    const auto used = smallCount(fields[5]);
    const auto cancelled = smallCount(fields[6]);
    // The last cheque, first plus leaves minus one, must still fit in ten digits: a first cheque
    // of 9999999990 takes at most 10 leaves. Used plus cancelled may equal the leaves but not pass
    // them: 50 leaves take 30 used and 20 cancelled, but not 21.
    if (!isDigitsOfLength(fields[2], 1, kLongestChequeBookSerial) ||
        !isDigitsOfLength(fields[3], kChequeDigits, kChequeDigits) || !leaves || *leaves < 1 ||
        *leaves > kMostLeaves || !used || !cancelled || *used + *cancelled > *leaves ||
        !isDigitsOfLength(fields[7], kDayDigits, kDayDigits) ||
        chequeValue(fields[3]) + *leaves - 1 > chequeValue(std::string(kChequeDigits, '9'))) {
        return usage;
    }
    data.chequeBooks.push_back({fields[1], fields[2], fields[3], *leaves, *used, *cancelled, fields[7]});
    return {};
}

std::string checkChequeBooks(const BankData& data) {
    for (const ChequeBook& book : data.chequeBooks) {
        const Account* account = data.findAccount(book.accountNumber);
        if (account == nullptr ||
            account->number.substr(0, kCurrentAccountPrefix.size()) != kCurrentAccountPrefix) {
            return "cheque book " + book.serial + " names " + book.accountNumber +
                   ", which is not a current account of the data set";
        }
        // Two ranges of cheques overlap exactly when one starts inside the other, and the outer
        // loop visits both books of each pair, so testing the other book against this book's first
        // cheque finds every overlap.
        for (const ChequeBook& other : data.chequeBooks) {
            if (&other != &book && other.accountNumber == book.accountNumber &&
                other.holds(book.firstCheque)) {
                return "cheque books " + other.serial + " and " + book.serial + " share cheques";
            }
        }
    }
    return {};
}

} // namespace test_bank
