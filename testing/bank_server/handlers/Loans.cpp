#include "testing/bank_server/BankDataLoans.h"
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace test_bank {

namespace {

// The loan record's fixed widths.
constexpr std::size_t kLoanRecordAmountWidth = 15;
constexpr std::size_t kLoanRecordCountWidth = 4;
constexpr std::string_view kLoanRecordNoDay = "00000000";
// The record opens with a mark and a character the client does not read.
constexpr std::string_view kLoanRecordOpening = "10";
constexpr std::size_t kLongestLoanPayment = 15;

std::string loanPadded(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

// The record "loi" and "il1" answer with, as plain digits: field 0 the opening, the number, the instalment,
// the first day paid, the overdue count and the debt (a fee-only loan has zeros where its instalments
// would be, and its fee as the debt); field 1 the holder's name; then, unless fee-only, the last day due
// and the counts with the two amounts to date.
std::vector<std::string> loanRecordFields(const Loan& loan, const Customer& holder) {
    std::string head = std::string(kLoanRecordOpening) + loan.number;
    if (loan.feeOnly) {
        head += loanPadded(0, kLoanRecordAmountWidth) + std::string(kLoanRecordNoDay) +
                loanPadded(0, kLoanRecordCountWidth);
    } else {
        head += loanPadded(loan.instalment, kLoanRecordAmountWidth) + loan.firstPaidDay +
                loanPadded(loan.overdue, kLoanRecordCountWidth);
    }
    head += loanPadded(loan.debt, kLoanRecordAmountWidth);
    if (loan.feeOnly) {
        return {head, holder.name};
    }
    return {head, holder.name, loan.lastDueDay,
            loanPadded(loan.total, kLoanRecordCountWidth) + loanPadded(loan.paid, kLoanRecordCountWidth) +
                loanPadded(loan.debtAndPenaltyToDate, kLoanRecordAmountWidth) +
                loanPadded(loan.paidToDate, kLoanRecordAmountWidth)};
}

// The sender's loan with this number, with the paying account checked first; or the refusal.
std::variant<std::pair<Loan*, Account*>, BankReply>
loanAndAccount(const CommandContext& context, std::string_view replyCommand, std::string_view loanNumber,
               std::string_view accountCode, std::string_view password) {
    const AccountOrRefusal account = accountByCode(context, replyCommand, accountCode, password);
    if (const auto* refusal = std::get_if<BankReply>(&account)) {
        return *refusal;
    }
    Loan* loan = context.data.findLoan(loanNumber);
    if (loan == nullptr || loan->ownerMobile != context.customer->mobile) {
        return BankReply{200, replyText(replyCommand, kActionRefused, "loan.unknown")};
    }
    return std::make_pair(loan, std::get<Account*>(account));
}

// "loi" and "il1" alike: "LOAN ACCOUNTCODE PASSWORD".
BankReply answerLoanRecord(const CommandContext& context, std::string_view replyCommand) {
    if (context.fields.size() != 3) {
        return {200, std::string(kRequestIncorrect)};
    }
    const auto found =
        loanAndAccount(context, replyCommand, context.fields[0], context.fields[1], context.fields[2]);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const Loan& loan = *std::get<std::pair<Loan*, Account*>>(found).first;
    return {200, replyText(replyCommand, kActionDone, "loan", {}, loanRecordFields(loan, *context.customer))};
}

} // namespace

BankReply handleLoanInformation(const CommandContext& context) {
    return answerLoanRecord(context, "loi");
}

BankReply handleLoanPaymentInquiry(const CommandContext& context) {
    return answerLoanRecord(context, "il1");
}

BankReply handleLoanPayment(const CommandContext& context) {
    if (context.fields.size() != 5) {
        return {200, std::string(kRequestIncorrect)};
    }
    const auto found =
        loanAndAccount(context, "il2", context.fields[1], context.fields[0], context.fields[2]);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    auto [loan, account] = std::get<std::pair<Loan*, Account*>>(found);
    const std::string& typed = context.fields[3];
    std::int64_t amount = 0;
    const bool readable =
        !typed.empty() && typed.size() <= kLongestLoanPayment &&
        std::from_chars(typed.data(), typed.data() + typed.size(), amount).ptr == typed.data() + typed.size();
    // A fee is paid whole; an instalment loan takes any part of its debt.
    if (!readable || amount <= 0 || amount > loan->debt || (loan->feeOnly && amount != loan->debt)) {
        return {200, replyText("il2", kActionRefused, "loan.amount")};
    }
    if (!context.data.debitOrder(*account, amount, kLoanMovementCode)) {
        return {200, replyText("il2", kActionRefused, "loan.balance.insufficient")};
    }
    loan->debt -= amount;
    const std::string trace = nextLoanPaymentTrace(context.data);
    context.data.traceLastOrder(trace);
    return {200, replyText("il2", kActionDone, "loan.paid", {},
                           {markedNumber(loan->number + trace + std::to_string(amount)), account->number,
                            loan->feeOnly ? "1" : "0"})};
}

} // namespace test_bank
