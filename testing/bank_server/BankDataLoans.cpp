/*
 * Reads the loan records of the data set, numbers the loan payments the bank books, and checks
 * that each loan's holder is a known customer. readLoanRecord looks only at the record itself and
 * the loans read before it. The holder check needs the customers, so it is a separate pass over
 * the finished data.
 */
#include "testing/bank_server/BankDataLoans.h"

#include "testing/bank_server/AccountNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace test_bank {

namespace {

// What the loan record's fixed-width fields hold: amounts of 15 digits and counts of four.
constexpr std::size_t kLoanAmountDigits = 15;
constexpr std::size_t kLoanCountDigits = 4;
constexpr std::size_t kLoanDayDigits = 8;

bool isLoanDigits(std::string_view text, std::size_t longest) {
    return !text.empty() && text.size() <= longest &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Fields have at most 15 digits, well inside the range of int64, so from_chars fails only on text
// that isLoanDigits already refuses.
std::optional<std::int64_t> loanNumberValue(std::string_view text, std::size_t longest) {
    std::int64_t value = 0;
    if (!isLoanDigits(text, longest) ||
        std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

bool isLoanDay(std::string_view text) {
    // Checks for eight digits only; the day need not be a real calendar date.
    return text.size() == kLoanDayDigits && isLoanDigits(text, kLoanDayDigits);
}

} // namespace

std::string readLoanRecord(const std::vector<std::string>& fields, BankData& data) {
    const std::string usage =
        "a loan line is \"loan NUMBER OWNER_MOBILE fee FEE\" or \"loan NUMBER OWNER_MOBILE INSTALMENT "
        "FIRSTPAID "
        "OVERDUE DEBT LASTDUE TOTAL PAID DEBTPENALTY PAIDTODATE\": amounts of up to 15 digits (a fee or debt "
        "above 0), days YYYYMMDD, counts of up to four digits";
    if (fields.size() < 3) {
        return usage;
    }
    // The number and its uniqueness are checked before the form, so a malformed record with a bad
    // or repeated number reports that problem instead of the usage text.
    if (!isValidLoanNumber(fields[1])) {
        return "loan " + fields[1] + " is not 13 digits with a valid loan check digit";
    }
    if (data.findLoan(fields[1]) != nullptr) {
        return "loan " + fields[1] + " is listed twice";
    }
    Loan loan;
    loan.number = fields[1];
    loan.ownerMobile = fields[2];
    // A five-field record whose fourth word is not "fee" falls through to the size check below and
    // gets the usage text.
    if (fields.size() == 5 && fields[3] == "fee") {
        const auto fee = loanNumberValue(fields[4], kLoanAmountDigits);
        if (!fee || *fee <= 0) {
            return usage;
        }
        loan.feeOnly = true;
        loan.debt = *fee;
        data.loans.push_back(std::move(loan));
        return {};
    }
    if (fields.size() != 12) {
        return usage;
    }
    const auto instalment = loanNumberValue(fields[3], kLoanAmountDigits);
    const auto overdue = loanNumberValue(fields[5], kLoanCountDigits);
    const auto debt = loanNumberValue(fields[6], kLoanAmountDigits);
    const auto total = loanNumberValue(fields[8], kLoanCountDigits);
    const auto paid = loanNumberValue(fields[9], kLoanCountDigits);
    const auto debtAndPenalty = loanNumberValue(fields[10], kLoanAmountDigits);
    const auto paidToDate = loanNumberValue(fields[11], kLoanAmountDigits);
    // The instalment may be 0, while the debt must be above 0. Counts have at most four digits
    // (9999 at most), so the casts to int below keep their value.
    if (!instalment || !isLoanDay(fields[4]) || !overdue || !debt || *debt <= 0 || !isLoanDay(fields[7]) ||
        !total || !paid || !debtAndPenalty || !paidToDate) {
        return usage;
    }
    loan.instalment = *instalment;
    loan.firstPaidDay = fields[4];
    loan.overdue = static_cast<int>(*overdue);
    loan.debt = *debt;
    loan.lastDueDay = fields[7];
    loan.total = static_cast<int>(*total);
    loan.paid = static_cast<int>(*paid);
    loan.debtAndPenaltyToDate = *debtAndPenalty;
    loan.paidToDate = *paidToDate;
    data.loans.push_back(std::move(loan));
    return {};
}

std::string nextLoanPaymentTrace(BankData& data) {
    constexpr std::int64_t kFirstLoanTrace = 400001;
    // The counter is read before it is raised, so the first call gives 400001 and the next gives
    // 400002; each call counts one payment.
    return std::to_string(kFirstLoanTrace + data.loanPaymentsMade++);
}

std::string checkLoanHolders(const BankData& data) {
    for (const Loan& loan : data.loans) {
        if (data.findCustomer(loan.ownerMobile) == nullptr) {
            return "loan " + loan.number + " is held by unknown customer " + loan.ownerMobile;
        }
    }
    return {};
}

} // namespace test_bank
