/*
 * Turns the text of a data set into a BankData and stops at the first problem. parseBankData walks
 * the text line by line: it skips blank lines and lines that start with "#", requires a note after
 * "#" on every other line, and passes the part before that "#" to readRecord, which picks a reader
 * by the record's first word. Records that name a customer, account or card that may appear later
 * in the file are either kept in LaterReferences or appended unchecked. checkReferences then
 * checks and applies them once every line is read. Any problem yields an empty BankData with a
 * message, prefixed by the line number when a single line is at fault.
 */
#include "testing/bank_server/BankDataFile.h"

#include "testing/bank_server/AccountNumber.h"
#include "testing/bank_server/BankDataInsurance.h"
#include "testing/bank_server/BankDataLoans.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace test_bank {

namespace {

// Empty text fails, so every field that must be digits is refused when it is empty too. Only ASCII
// 0 to 9 count as digits.
bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isLettersAndDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// Accepts "5.96" or "12" and rejects ".5", "5." and "5..9". For empty text the first test fails
// and && stops there, so substr(size - 1) is never reached with size 0.
bool isDottedNumber(std::string_view text) {
    return isDigits(text.substr(0, 1)) && isDigits(text.substr(text.size() - 1)) &&
           text.find("..") == std::string_view::npos &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

std::string_view trimmed(std::string_view text) {
    // Cuts only spaces, tabs and carriage returns, so a CRLF line loses its "\r" here. Text made
    // only of these gives an empty view.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The words of `text`, as views into it.
std::vector<std::string_view> splitAtBlanks(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        // A run of spaces and tabs is one separator, and leading or trailing blanks yield no empty
        // word.
        const auto start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        auto end = text.find_first_of(" \t", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // The words are views into text, so a word's data() minus the record's data() is its
        // offset in the record. Readers use that offset to take a name from its first word to the
        // end of the line with its inner spacing kept.
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

std::optional<std::int64_t> parseBalance(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // Accepts a whole decimal number with an optional leading minus; from_chars takes no plus sign
    // and no blanks. "12a" stops short of the end and is refused, and a value outside int64 sets
    // an error code, so it is refused rather than wrapped.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

bool isMonthDay(std::string_view text) {
    if (text.size() != 4 || !isDigits(text)) {
        return false;
    }
    const int month = (text[0] - '0') * 10 + (text[1] - '0');
    const int day = (text[2] - '0') * 10 + (text[3] - '0');
    // Checks only ranges, not each month's length: "1301" is refused but "0231" passes.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Records that name a customer or an account, which may be listed anywhere in the file: they are kept
// here and applied once everything is read.
struct LaterReferences {
    std::vector<std::pair<std::string, std::string>> customerNumbers; // mobile, number
    std::vector<std::pair<std::string, std::int64_t>> holds;          // account, amount
    std::vector<std::pair<std::string, std::string>> cvv2s;           // card, CVV2
    std::vector<TransferLimit> limits;
    // Set by the first clock line so that a second one can be refused.
    bool sawClock = false;
};

// Reads one record of the statement and bank-clock kinds; returns the problem, or "" when the line is
// fine. `handled` is false for other kinds.
std::string readStatementRecord(const std::vector<std::string>& fields, BankData& data,
                                LaterReferences& later, bool& handled) {
    // fields is never empty, because readRecord only receives a record that starts with a
    // non-blank character.
    const std::string& kind = fields.front();
    // Set before the branches and cleared only at the end, so every return inside a branch reports
    // the kind as taken, whether the line is fine or not.
    handled = true;
    if (kind == "clock") {
        if (fields.size() != 3 || fields[1].size() != 8 || !isDigits(fields[1]) || fields[2].size() != 6 ||
            !isDigits(fields[2])) {
            return "a clock line is \"clock YYYYMMDD HHMMSS\"";
        }
        if (later.sawClock) {
            return "a second clock line";
        }
        later.sawClock = true;
        // Overrides BankData's default clock; without a clock line the defaults stay.
        data.businessDate = fields[1];
        data.businessTime = fields[2];
        return {};
    }
    if (kind == "customerid") {
        // The mobile number is not checked here; checkReferences refuses it when no customer has
        // it.
        if (fields.size() != 3 || !isDigits(fields[2])) {
            return "a customerid line is \"customerid MOBILE NUMBER\" with a number of digits";
        }
        later.customerNumbers.emplace_back(fields[1], fields[2]);
        return {};
    }
    if (kind == "hold") {
        // Any count other than three fields leaves amount empty, and the next test refuses that
        // along with zero and negative amounts.
        const auto amount = fields.size() == 3 ? parseBalance(fields[2]) : std::nullopt;
        if (!amount || *amount <= 0) {
            return "a hold line is \"hold ACCOUNT AMOUNT\" with a positive whole amount";
        }
        later.holds.emplace_back(fields[1], *amount);
        return {};
    }
    if (kind == "movement") {
        if (fields.size() != 5) {
            return "a movement line is \"movement ACCOUNT CODE MMDD AMOUNT\"";
        }
        const auto amount = parseBalance(fields[4]);
        // The MMDD day has the form debitOrder writes from the clock date. A zero amount is
        // refused, and the sign tells a credit from a debit.
        if (fields[2].size() != 3 || !isDigits(fields[2]) || !isMonthDay(fields[3]) || !amount ||
            *amount == 0) {
            return "a movement needs a code of three digits, a day MMDD and a signed amount other than 0";
        }
        // Appended at once in file order, possibly before its account has been read;
        // checkReferences later refuses a movement whose account is unknown.
        data.movements.push_back({fields[1], fields[2], fields[3], *amount, {}});
        return {};
    }
    // Not a statement kind, so readRecord goes on with its own kinds.
    handled = false;
    return {};
}

// "05,01" as its codes; nothing unless every piece is two digits. "-" is the empty list.
std::optional<std::vector<std::string>> tokenTypesOf(std::string_view text) {
    std::vector<std::string> types;
    // "-" is the only way to write the empty list; empty text fails the two-digit test below.
    if (text == "-") {
        return types;
    }
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // With no comma left, npos as the length takes the rest of the text; otherwise the piece
        // ends before the comma. "05,01" gives "05" then "01", while "05," ends with an empty
        // piece and fails.
        const std::string_view type =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        if (type.size() != 2 || !isDigits(type)) {
            return std::nullopt;
        }
        types.emplace_back(type);
        if (comma == std::string_view::npos) {
            return types;
        }
        start = comma + 1;
    }
}

// Reads a "confirmation ACCOUNT MODE [TOKENTYPES TOKENPASSWORD]" record; returns the problem, or "".
// Mode "0" takes no token, mode "1" needs token types and a password, mode "2" may have a password and
// types ("-" for none).
std::string readTransferConfirmation(const std::vector<std::string>& fields, BankData& data) {
    const std::string usage = "a confirmation line is \"confirmation ACCOUNT MODE\" for mode 0, or with "
                              "\"TOKENTYPES TOKENPASSWORD\" (two-digit types joined by \",\", or \"-\"; six "
                              "digits) for modes 1 and 2";
    if (fields.size() < 3) {
        return usage;
    }
    TransferConfirmation confirmation{fields[1], fields[2], {}, {}};
    const std::string& mode = confirmation.mode;
    // Five fields with a mode other than "0" carry types and a password, and mode "1" needs at
    // least one type. The mode itself is checked further down, so an unknown mode with five fields
    // is parsed first and then refused.
    if (fields.size() == 5 && mode != "0") {
        const auto types = tokenTypesOf(fields[3]);
        if (!types || fields[4].size() != 6 || !isDigits(fields[4]) || (mode == "1" && types->empty())) {
            return usage;
        }
        confirmation.tokenTypes = *types;
        confirmation.tokenPassword = fields[4];
    } else if (fields.size() != 3 || mode == "1") {
        return usage;
    }
    if (mode != "0" && mode != "1" && mode != "2") {
        return usage;
    }
    // The account is not checked here; checkReferences refuses an unknown account or a second
    // confirmation for the same one.
    data.transferConfirmations.push_back(std::move(confirmation));
    return {};
}

// Reads an "otherloan DIGITS MODE [TOKENTYPES] [TOKENPASSWORD] OWNER NAME" record; returns the problem, or
// "". Mode "0" takes nothing more, mode "1" token types and a token password, mode "-" (no mode told) a
// token password; the owner's name takes the rest of the line.
std::string readOtherBankLoan(std::string_view record, const std::vector<std::string_view>& words,
                              BankData& data) {
    const std::string usage =
        "an otherloan line is \"otherloan DIGITS 0 OWNER NAME\", \"otherloan DIGITS 1 TOKENTYPES "
        "TOKENPASSWORD OWNER NAME\" or \"otherloan DIGITS - TOKENPASSWORD OWNER NAME\": the 24 digits after "
        "IR with valid check digits, two-digit types joined by \",\", a six-digit token password";
    // Four words at least guarantee words[3], where the name starts for mode "0".
    if (words.size() < 4 || !isValidIbanDigits(words[1])) {
        return usage;
    }
    // words[2] is the mode as written, and it decides where the password and the name start.
    OtherBankLoan loan{std::string(words[1]), std::string(words[2]), {}, {}, {}};
    std::size_t nameWord = 3;
    if (loan.mode == "1") {
        // Mode "1" needs the types at word 3, the password at 4 and a name from 5, hence more than
        // five words. "otherloan D 1 05,01 123456 OWNER NAME" has seven.
        const auto types = words.size() > 5 ? tokenTypesOf(words[3]) : std::nullopt;
        if (!types || types->empty()) {
            return usage;
        }
        loan.tokenTypes = *types;
        nameWord = 5;
    } else if (loan.mode == "-") {
        // "-" is stored as an empty mode, meaning a password with no mode told.
        loan.mode.clear();
        nameWord = 4;
    } else if (loan.mode != "0") {
        return usage;
    }
    if (nameWord > 3) {
        // For modes "1" and "-" the password is the word just before the name. Requiring more than
        // nameWord words also guarantees that a name word exists.
        if (words.size() <= nameWord || words[nameWord - 1].size() != 6 || !isDigits(words[nameWord - 1])) {
            return usage;
        }
        loan.tokenPassword = std::string(words[nameWord - 1]);
    }
    // Duplicates are found by their digits alone, among the loans read so far.
    if (data.findOtherBankLoan(loan.digits) != nullptr) {
        return "otherloan " + loan.digits + " is listed twice";
    }
    // The name is the rest of the record from its first word, with its spacing kept.
    const auto nameStart = static_cast<std::size_t>(words[nameWord].data() - record.data());
    loan.ownerName = std::string(record.substr(nameStart));
    data.otherBankLoans.push_back(std::move(loan));
    return {};
}

// Reads a "special SERVICEID PAYMENTID AMOUNT PIN ORGANISATION / SERVICE / NOTE" record; returns the
// problem, or "".
std::string readSpecialPayment(std::string_view record, const std::vector<std::string_view>& words,
                               BankData& data) {
    const std::string usage =
        "a special line is \"special SERVICEID PAYMENTID AMOUNT PIN ORGANISATION / "
        "SERVICE / NOTE\": identifiers of 9 to 18 digits, a positive amount in rials, a "
        "PIN of letters and digits and three texts without \"|\" or \"~\"";
    if (words.size() < 6) {
        return usage;
    }
    // Copies the five fixed words; everything from the sixth word on is free text read from the
    // record itself.
    const std::vector<std::string> fields(words.begin(), words.begin() + 5);
    const auto amount = parseBalance(fields[3]);
    const auto idFits = [](const std::string& id) {
        return id.size() >= 9 && id.size() <= 18 && isDigits(id);
    };
    const auto textStart = static_cast<std::size_t>(words[5].data() - record.data());
    const std::string_view texts = record.substr(textStart);
    // The texts are split at " / ", a slash with a blank on each side: "ORG / SERVICE / NOTE"
    // gives "ORG", "SERVICE" and "NOTE". A later " / " stays in the note, and a slash without
    // blanks does not split.
    const auto first = texts.find(" / ");
    // The second search starts after the first separator's three characters. npos is carried
    // through when the first is missing, so either absence fails below.
    const auto second = first == std::string_view::npos ? first : texts.find(" / ", first + 3);
    if (!amount || *amount <= 0 || !idFits(fields[1]) || !idFits(fields[2]) ||
        !isLettersAndDigits(fields[4]) || second == std::string_view::npos ||
        texts.find_first_of("|~") != std::string_view::npos) {
        return usage;
    }
    if (data.findSpecialPayment(fields[1], fields[2]) != nullptr) {
        return "special " + fields[1] + " " + fields[2] + " is listed twice";
    }
    // first + 3 and second + 3 skip the separators, and second - first - 3 is the length of the
    // middle text.
    data.specialPayments.push_back(
        {fields[1], fields[2], *amount, fields[4], std::string(texts.substr(0, first)),
         std::string(texts.substr(first + 3, second - first - 3)), std::string(texts.substr(second + 3))});
    return {};
}

// Reads a "rate CODE RATE1 DAY1 TIME1 RATE2 DAY2 TIME2 RATE3 DAY3 TIME3" record; returns the problem, or "".
std::string readExchangeRate(const std::vector<std::string>& fields, BankData& data) {
    const std::string usage = "a rate line is \"rate CODE RATE1 DAY1 TIME1 RATE2 DAY2 TIME2 RATE3 DAY3 "
                              "TIME3\": three capital letters, then per rate 1 to 6 digits, a day YYMMDD "
                              "and a time HHMMSS";
    if (fields.size() != 11 || fields[1].size() != 3 ||
        !std::all_of(fields[1].begin(), fields[1].end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        return usage;
    }
    ExchangeRate rate{fields[1], {}, {}, {}};
    // The triples sit at fields 2–4, 5–7 and 8–10, which is why exactly eleven fields are
    // required.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& amount = fields[2 + 3 * i];
        const std::string& day = fields[3 + 3 * i];
        const std::string& time = fields[4 + 3 * i];
        // A rate has 1 to 6 digits, because isDigits refuses an empty one. The day and the time
        // are only checked to be six digits each, not as real dates.
        if (amount.size() > 6 || !isDigits(amount) || day.size() != 6 || !isDigits(day) || time.size() != 6 ||
            !isDigits(time)) {
            return usage;
        }
        rate.rates[i] = amount;
        rate.days[i] = day;
        rate.times[i] = time;
    }
    // A second line for the same currency code is refused.
    if (std::any_of(data.exchangeRates.begin(), data.exchangeRates.end(),
                    [&](const ExchangeRate& other) { return other.code == rate.code; })) {
        return "rate " + rate.code + " is listed twice";
    }
    data.exchangeRates.push_back(std::move(rate));
    return {};
}

// Reads one record line into `data`; returns the problem, or "" when the line is fine.
std::string readRecord(std::string_view record, BankData& data, bool& sawVersion, LaterReferences& later) {
    // record is non-empty and starts with a non-blank character, so words and fields always hold
    // at least the kind.
    const std::vector<std::string_view> words = splitAtBlanks(record);
    const std::vector<std::string> fields(words.begin(), words.end());
    const std::string& kind = fields.front();
    bool handled = false;
    // The statement reader runs first; if it took the kind, its answer is final.
    if (std::string problem = readStatementRecord(fields, data, later, handled); handled) {
        return problem;
    }
    if (kind == "confirmation") {
        return readTransferConfirmation(fields, data);
    }
    if (kind == "othercard") {
        if (fields.size() < 3 || !isValidCardNumber(fields[1])) {
            return "an othercard line is \"othercard NUMBER OWNER NAME\" with 16 Luhn-valid digits";
        }
        // A number is refused when it is already a bank card or another bank's card read so far,
        // or when it starts with 604555, the prefix the message calls the bank's own.
        if (data.findCard(fields[1]) != nullptr || data.findOtherBankCard(fields[1]) != nullptr ||
            fields[1].substr(0, 6) == "604555") {
            return "card " + fields[1] + " is listed twice or carries the bank's own prefix";
        }
        // The owner's name runs from the third word to the end of the record.
        const auto nameStart = static_cast<std::size_t>(words[2].data() - record.data());
        data.otherBankCards.push_back({fields[1], std::string(record.substr(nameStart))});
        return {};
    }
    if (kind == "iban") {
        if (fields.size() < 3 || !isValidIbanDigits(fields[1])) {
            return "an iban line is \"iban DIGITS OWNER NAME\" with the 24 digits after IR and valid check "
                   "digits";
        }
        if (data.findOtherBankIban(fields[1]) != nullptr) {
            return "iban " + fields[1] + " is listed twice";
        }
        const auto nameStart = static_cast<std::size_t>(words[2].data() - record.data());
        data.otherBankIbans.push_back({fields[1], std::string(record.substr(nameStart))});
        return {};
    }
    if (kind == "limit") {
        // The account is taken even from a short line. The loop only runs when there are exactly
        // eight fields, so a line of any other length goes straight to the usage message.
        TransferLimit limit{fields.size() > 1 ? fields[1] : std::string(), {}, {}};
        for (std::size_t kindIndex = 0; kindIndex < 3 && fields.size() == 8; ++kindIndex) {
            const auto maximum = parseBalance(fields[2 + kindIndex]);
            const auto available = parseBalance(fields[5 + kindIndex]);
            // Each available amount must lie between 0 and its maximum, which forces every maximum
            // to be 0 or more too. "limit A 100 200 300 50 0 300" gives maxima 100, 200, 300 and
            // available 50, 0, 300.
            if (!maximum || !available || *available < 0 || *available > *maximum) {
                break;
            }
            limit.maximum[kindIndex] = *maximum;
            limit.available[kindIndex] = *available;
            // The limit is kept only after the third pair passes; a break on any bad pair falls
            // through to the usage message.
            if (kindIndex == 2) {
                later.limits.push_back(limit);
                return {};
            }
        }
        return "a limit line is \"limit ACCOUNT MAX_TRN MAX_PAYA MAX_TOKEN AVAILABLE_TRN AVAILABLE_PAYA "
               "AVAILABLE_TOKEN\", each available amount from 0 to its maximum";
    }
    if (kind == "cvv2") {
        // The card may not be read yet; checkReferences ties the CVV2 to it later.
        if (fields.size() != 3 || fields[2].size() < 3 || fields[2].size() > 4 || !isDigits(fields[2])) {
            return "a cvv2 line is \"cvv2 CARD CVV2\" with three or four digits";
        }
        later.cvv2s.emplace_back(fields[1], fields[2]);
        return {};
    }
    if (kind == "bill") {
        const auto amount = fields.size() == 5 ? parseBalance(fields[4]) : std::nullopt;
        // Identifiers of 6 to 18 digits, a two-digit type and a positive amount are checked before
        // looking for a duplicate of the same identifier pair.
        if (!amount || *amount <= 0 || fields[1].size() < 6 || fields[1].size() > 18 ||
            !isDigits(fields[1]) || fields[2].size() < 6 || fields[2].size() > 18 || !isDigits(fields[2]) ||
            fields[3].size() != 2 || !isDigits(fields[3])) {
            return "a bill line is \"bill BILLID PAYMENTID TYPE AMOUNT\": identifiers of 6 to 18 digits, a "
                   "two-digit type and a positive amount in rials";
        }
        if (data.findBill(fields[1], fields[2]) != nullptr) {
            return "bill " + fields[1] + " " + fields[2] + " is listed twice";
        }
        data.bills.push_back({fields[1], fields[2], fields[3], *amount});
        return {};
    }
    if (kind == "special") {
        return readSpecialPayment(record, words, data);
    }
    if (kind == "rate") {
        return readExchangeRate(fields, data);
    }
    if (kind == "loan") {
        return readLoanRecord(fields, data);
    }
    if (kind == "otherloan") {
        return readOtherBankLoan(record, words, data);
    }
    if (kind == "insurance") {
        return readInsuranceRecord(record, words, data);
    }
    if (kind == "chequebook") {
        return readChequeBookRecord(fields, data);
    }
    if (kind == "version") {
        // One version line is required; checkReferences reports a missing one after every line is
        // read.
        if (fields.size() != 2 || !isDottedNumber(fields[1])) {
            return "a version line is \"version LATEST\" with a version of digits and dots, such as 5.96";
        }
        if (sawVersion) {
            return "a second version line";
        }
        sawVersion = true;
        data.latestVersion = fields[1];
        return {};
    }
    if (kind == "customer") {
        // The name is the rest of the line from the fifth word, so it may contain blanks.
        if (fields.size() < 5) {
            return "a customer line is \"customer MOBILE USERCODE PASSCODE NAME\"";
        }
        if (!isDigits(fields[1]) || !isLettersAndDigits(fields[2]) || !isLettersAndDigits(fields[3])) {
            return "a customer needs a mobile number of digits, and a user code and a passcode of letters "
                   "and digits";
        }
        // Mobile numbers stay unique among customers, so findCustomer's first match is the
        // customer.
        if (data.findCustomer(fields[1]) != nullptr) {
            return "customer " + fields[1] + " is listed twice";
        }
        const auto nameStart = static_cast<std::size_t>(words[4].data() - record.data());
        data.customers.push_back({fields[1], fields[2], fields[3], std::string(record.substr(nameStart))});
        return {};
    }
    if (kind == "account") {
        if (fields.size() != 5) {
            return "an account line is \"account NUMBER OWNER_MOBILE PASSWORD BALANCE\"";
        }
        if (!hasValidCheckDigit(fields[1])) {
            return "account " + fields[1] + " is not 13 digits with a valid check digit";
        }
        // parseBalance accepts a minus sign, so an account may start with a negative balance.
        const auto balance = parseBalance(fields[4]);
        if (!balance) {
            return "the balance of account " + fields[1] + " is not a whole number";
        }
        // The owner is checked against the customers later, in checkReferences.
        if (data.findAccount(fields[1]) != nullptr) {
            return "account " + fields[1] + " is listed twice";
        }
        data.accounts.push_back({fields[1], fields[2], fields[3], *balance});
        return {};
    }
    if (kind == "card") {
        // Six fields give a card with 2 as its balance fields and an empty PIN. Eight fields add a
        // kind and a four-digit PIN.
        if (fields.size() != 6 && fields.size() != 8) {
            return "a card line is \"card NUMBER OWNER_MOBILE ACCOUNT SECOND_PIN EXPIRY [KIND PIN]\"";
        }
        if (!isValidCardNumber(fields[1])) {
            return "card " + fields[1] + " is not 16 digits that pass the Luhn check";
        }
        if (!isDigits(fields[4]) || fields[5].size() != 4 || !isDigits(fields[5])) {
            return "card " + fields[1] + " needs a second PIN of digits and an expiry of four digits";
        }
        if (data.findCard(fields[1]) != nullptr) {
            return "card " + fields[1] + " is listed twice";
        }
        Card card{fields[1], fields[2], fields[3], fields[4], fields[5], 2, "", false};
        if (fields.size() == 8) {
            if (fields[6] != "2" && fields[6] != "3" && fields[6] != "4") {
                return "card " + fields[1] + " needs a kind of 2, 3 or 4 (the fields of its balance)";
            }
            if (fields[7].size() != 4 || !isDigits(fields[7])) {
                return "card " + fields[1] + " needs a PIN of four digits";
            }
            // The kind is a single character from 2 to 4, so subtracting '0' gives its number.
            card.balanceFields = fields[6][0] - '0';
            card.pin = fields[7];
        }
        data.cards.push_back(std::move(card));
        return {};
    }
    if (kind == "mobileaccount") {
        if (fields.size() != 3 || !isDigits(fields[1])) {
            return "a mobileaccount line is \"mobileaccount MOBILE ACCOUNT\"";
        }
        data.mobileReceivingAccounts.push_back({fields[1], fields[2]});
        return {};
    }
    if (kind == "mobiletoken") {
        // Anything but four fields leaves types empty and fails. Whether the mobile number belongs
        // to a customer, and appears only once, is checked later.
        const auto types = fields.size() == 4 ? tokenTypesOf(fields[2]) : std::nullopt;
        if (!types || types->empty() || !isDigits(fields[1]) || fields[3].size() != 6 ||
            !isDigits(fields[3])) {
            return "a mobiletoken line is \"mobiletoken MOBILE TOKENTYPES TOKENPASSWORD\" (two-digit types "
                   "joined by \",\"; six digits)";
        }
        data.mobileTransferTokens.push_back({fields[1], *types, fields[3]});
        return {};
    }
    // Every kind not matched above ends here, so a misspelt kind stops the load.
    return "unknown record kind \"" + kind + "\"";
}

// Owners and accounts may be listed in any order, so references are checked once everything is read.
std::string checkReferences(BankData& data, const LaterReferences& later) {
    // The checks run in this order and the first failing one is reported. Every account's owner
    // must be a customer.
    for (const Account& account : data.accounts) {
        if (data.findCustomer(account.ownerMobile) == nullptr) {
            return "account " + account.number + " belongs to unknown customer " + account.ownerMobile;
        }
    }
    // A card must be tied to an account owned by the same mobile number as the card.
    for (const Card& card : data.cards) {
        const Account* account = data.findAccount(card.accountNumber);
        if (account == nullptr || account->ownerMobile != card.ownerMobile) {
            return "card " + card.number + " is tied to " + card.accountNumber +
                   ", which is not an account of " + card.ownerMobile;
        }
    }
    for (const StatementMovement& movement : data.movements) {
        if (data.findAccount(movement.accountNumber) == nullptr) {
            return "a movement names unknown account " + movement.accountNumber;
        }
    }
    for (std::size_t i = 0; i < data.transferConfirmations.size(); ++i) {
        const std::string& number = data.transferConfirmations[i].accountNumber;
        // transferConfirmationOf returns the first confirmation for an account, so comparing its
        // address with this entry's catches every later duplicate.
        if (data.findAccount(number) == nullptr ||
            data.transferConfirmationOf(number) != &data.transferConfirmations[i]) {
            return "a confirmation names unknown account " + number + " or one listed already";
        }
    }
    for (const auto& [mobile, number] : later.customerNumbers) {
        Customer* customer = data.findCustomer(mobile);
        // A customer whose customerNumber is already filled is refused, so each customer gets at
        // most one customerid.
        if (customer == nullptr || !customer->customerNumber.empty()) {
            return "customerid " + number + " names unknown customer " + mobile + " or one numbered already";
        }
        customer->customerNumber = number;
    }
    for (const auto& [number, amount] : later.holds) {
        Account* account = data.findAccount(number);
        // Hold amounts are positive, so a non-zero held means an earlier hold line, and the second
        // one is refused.
        if (account == nullptr || account->held != 0) {
            return "a hold names unknown account " + number + " or one held already";
        }
        account->held = amount;
    }
    for (const TransferLimit& limit : later.limits) {
        // Limits are pushed one at a time, so transferLimitOf finds an earlier line's limit for
        // the same account and the second is refused.
        if (data.findAccount(limit.accountNumber) == nullptr ||
            data.transferLimitOf(limit.accountNumber) != nullptr) {
            return "a limit names unknown account " + limit.accountNumber + " or one limited already";
        }
        data.transferLimits.push_back(limit);
    }
    for (const auto& [number, cvv2] : later.cvv2s) {
        Card* card = data.findCard(number);
        // A card whose cvv2 is already non-empty is refused, so a second line for the same card
        // fails.
        if (card == nullptr || !card->cvv2.empty()) {
            return "a cvv2 names unknown card " + number + " or one given a CVV2 already";
        }
        card->cvv2 = cvv2;
    }
    for (const MobileReceivingAccount& receiving : data.mobileReceivingAccounts) {
        const Account* account = data.findAccount(receiving.accountNumber);
        // The receiving account must belong to the mobile number it is listed for.
        if (account == nullptr || account->ownerMobile != receiving.mobile) {
            return "a mobileaccount names " + receiving.accountNumber + ", which is not an account of " +
                   receiving.mobile;
        }
    }
    // Counts the tokens of each token's mobile number, which must be exactly one; with a
    // duplicate, the first entry of that number already fails.
    for (const MobileTransferToken& token : data.mobileTransferTokens) {
        if (data.findCustomer(token.mobile) == nullptr ||
            std::count_if(data.mobileTransferTokens.begin(), data.mobileTransferTokens.end(),
                          [&](const MobileTransferToken& other) { return other.mobile == token.mobile; }) !=
                1) {
            return "a mobiletoken names unknown customer " + token.mobile + " or one listed already";
        }
    }
    // Loans and cheque books are checked last among the records, by their own functions.
    if (std::string problem = checkLoanHolders(data); !problem.empty()) {
        return problem;
    }
    if (std::string problem = checkChequeBooks(data); !problem.empty()) {
        return problem;
    }
    // Checked last, so a reference problem is reported before a missing version.
    if (data.latestVersion.empty()) {
        return "no version line";
    }
    return {};
}

} // namespace

BankDataLoad parseBankData(std::string_view text) {
    BankDataLoad load;
    LaterReferences later;
    bool sawVersion = false;
    // Counts every line, including blank and comment lines, so the message names the file's own
    // line.
    std::size_t lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // A last line without "\n" runs to the end of text. A final newline leaves at equal to the
        // size, so no extra empty line is read.
        auto end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = trimmed(text.substr(at, end - at));
        at = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto hash = line.find('#');
        std::string problem;
        // A record line needs "#" followed by text. Only the part before the first "#" is read, so
        // a record's fields never contain "#".
        if (hash == std::string_view::npos || trimmed(line.substr(hash + 1)).empty()) {
            problem = "every record says what it is for after \"#\"";
        } else {
            // The part before "#" is non-empty, because the trimmed line starts with a character
            // that is neither blank nor "#".
            problem = readRecord(trimmed(line.substr(0, hash)), load.data, sawVersion, later);
        }
        if (!problem.empty()) {
            // Stops at the first bad line and returns an empty BankData, so a caller never
            // receives a partly read set.
            return {BankData{}, "line " + std::to_string(lineNumber) + ": " + problem};
        }
    }
    // Runs only once every line is read; its problems carry no line number.
    if (std::string problem = checkReferences(load.data, later); !problem.empty()) {
        return {BankData{}, problem};
    }
    return load;
}

BankDataLoad loadBankDataFile(const std::filesystem::path& path) {
    // Binary mode leaves the bytes as they are; trimmed cuts carriage returns later.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {BankData{}, "cannot read " + path.string()};
    }
    std::ostringstream contents;
    // Reads the whole file into memory before parsing any of it.
    contents << file.rdbuf();
    return parseBankData(contents.str());
}

} // namespace test_bank
