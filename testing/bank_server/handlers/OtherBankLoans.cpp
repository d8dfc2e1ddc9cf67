#include "testing/bank_server/AccountNumber.h"
#include "testing/bank_server/BankData.h"
#include "testing/bank_server/BankDataLoans.h"
#include "testing/bank_server/BankReply.h"
#include "testing/bank_server/CommandContext.h"
#include "testing/bank_server/DigitPacking.h"
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace test_bank {

namespace {

// A payment towards another bank's loan that passed the checks both of its steps make.
struct OtherLoanPayment {
    Account* source;
    const OtherBankLoan* loan;
    std::int64_t amount;
};

using OtherLoanPaymentOrRefusal = std::variant<OtherLoanPayment, BankReply>;

constexpr std::size_t kOtherLoanTokenLength = 6;

BankReply otherLoanRefusal(std::string_view replyCommand, std::string_view key) {
    return {200, replyText(replyCommand, kActionRefused, key)};
}

// "acc.unknown" (not one of the sender's account codes), "ln1.iban.badnumber" (not 24 digits with valid
// check digits), "ln1.loan.unknown" (no loan the bank knows of under the IBAN), "ln1.currency" (a source
// that is not in rials), "loan.amount" (not 1 to 15 digits, or zero).
OtherLoanPaymentOrRefusal checkOtherLoanPayment(const CommandContext& context, std::string_view replyCommand,
                                                std::string_view accountCode, std::string_view iban,
                                                std::string_view amount) {
    Account* source = ownAccountWithCode(context.data, *context.customer, accountCode);
    if (source == nullptr) {
        return otherLoanRefusal(replyCommand, "acc.unknown");
    }
    if (!isValidIbanDigits(iban)) {
        return otherLoanRefusal(replyCommand, "ln1.iban.badnumber");
    }
    const OtherBankLoan* loan = context.data.findOtherBankLoan(iban);
    if (loan == nullptr) {
        return otherLoanRefusal(replyCommand, "ln1.loan.unknown");
    }
    if (source->currencyCode() != "00") {
        return otherLoanRefusal(replyCommand, "ln1.currency");
    }
    const auto units = transferAmountOf(amount);
    if (!units) {
        return otherLoanRefusal(replyCommand, "loan.amount");
    }
    return OtherLoanPayment{source, loan, *units};
}

// The refusal key when the password (and token type) do not confirm a payment to the loan, or nothing
// when they do: mode "0" the account's password and no type, mode "1" a type the loan offers and its
// token; with no mode told, no type, and a six-character password counts as the token.
std::optional<std::string> otherLoanConfirmationRefusal(const OtherBankLoan& loan, const Account& source,
                                                        const std::string& password,
                                                        const std::optional<std::string>& tokenType) {
    const bool byToken = loan.mode == "1" || (loan.mode.empty() && password.size() == kOtherLoanTokenLength);
    if (loan.mode == "1") {
        if (!tokenType ||
            std::find(loan.tokenTypes.begin(), loan.tokenTypes.end(), *tokenType) == loan.tokenTypes.end()) {
            return "lon.token.type";
        }
    } else if (tokenType) {
        return "lon.token.type";
    }
    if (byToken) {
        return password == loan.tokenPassword ? std::nullopt : std::optional<std::string>("tn.token.wrong");
    }
    return password == source.password ? std::nullopt : std::optional<std::string>("acc.wrongpassword");
}

} // namespace

// Moves no money: names the loan's owner, echoes the payment identifier and says how the payment is
// confirmed.
BankReply handleOtherBankLoanInquiry(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 4 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const OtherLoanPaymentOrRefusal checked =
        checkOtherLoanPayment(context, "ln1", fields[0], fields[1], fields[2]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const OtherLoanPayment& payment = std::get<OtherLoanPayment>(checked);
    std::vector<std::string> reply = {fields[0],
                                      markedNumber(payment.source->number),
                                      *packDigitPairs(payment.loan->digits),
                                      markedNumber(std::to_string(payment.amount)),
                                      payment.loan->ownerName,
                                      fields[3]};
    if (!payment.loan->mode.empty()) {
        reply.push_back(payment.loan->mode);
    }
    if (payment.loan->mode == "1") {
        std::string joined;
        for (const std::string& type : payment.loan->tokenTypes) {
            joined += (joined.empty() ? "" : ",") + type;
        }
        reply.push_back(joined);
    }
    return {200, replyText("ln1", kActionDone, "ln1.a", {}, reply)};
}

// Checks the payment again, then its confirmation by the loan's mode and the available balance, and pays
// it (the money leaves the bank).
BankReply handleOtherBankLoanPayment(const CommandContext& context) {
    const auto& fields = context.fields;
    if ((fields.size() != 5 && fields.size() != 6) || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const OtherLoanPaymentOrRefusal checked =
        checkOtherLoanPayment(context, "lon", fields[0], fields[1], fields[2]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const OtherLoanPayment& payment = std::get<OtherLoanPayment>(checked);
    const std::optional<std::string> tokenType =
        fields.size() == 6 ? std::optional<std::string>(fields[5]) : std::nullopt;
    if (const auto refusal =
            otherLoanConfirmationRefusal(*payment.loan, *payment.source, fields[4], tokenType)) {
        return otherLoanRefusal("lon", *refusal);
    }
    if (!context.data.debitOrder(*payment.source, payment.amount, kLoanMovementCode)) {
        return otherLoanRefusal("lon", "loan.balance.insufficient");
    }
    const std::string trace = nextLoanPaymentTrace(context.data);
    context.data.traceLastOrder(trace);
    return {200, replyText("lon", kActionDone, "", {},
                           {markedNumber(payment.loan->digits + trace + std::to_string(payment.amount))})};
}

} // namespace test_bank
