/*
 * Handles the cheque commands: registering a cheque's amount or maturity date, asking what the
 * bank holds of a cheque, the transmission request and the cheque book statement. Each handler
 * first checks its field count and that a customer is known, then resolves the account through
 * chequeAccount (or accountByNumber for "cht") and requires a current account before reading the
 * number, amount or date. "caa" and "chd" write through chequeOf into data.registeredCheques,
 * which "chk" reads back. "cbi" reads data.chequeBooks.
 */
#include "testing/bank_server/AccountNumber.h"
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace test_bank {

namespace {

constexpr std::size_t kChequeNumberDigits = 10;
constexpr std::size_t kMaturityDateDigits = 8;

BankReply chequeRefusal(std::string_view replyCommand, std::string_view key) {
    return {200, replyText(replyCommand, kActionRefused, key)};
}

// The length must match exactly, so with a count of 10 both a 9-digit and an 11-digit number fail.
bool isChequeDigits(std::string_view text, std::size_t count) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isCurrentAccount(const Account& account) {
    // A number shorter than the prefix yields a shorter substring and so is never a current
    // account.
    return account.number.substr(0, kCurrentAccountPrefix.size()) == kCurrentAccountPrefix;
}

// The account's cheque with this number, made unregistered (amount 0) when the bank has none yet.
RegisteredCheque& chequeOf(BankData& data, const Account& account, const std::string& chequeNumber) {
    // Cheque numbers are matched per account, so two accounts may each have a cheque with the same
    // number.
    const auto found = std::find_if(
        data.registeredCheques.begin(), data.registeredCheques.end(), [&](const RegisteredCheque& c) {
            return c.accountNumber == account.number && c.chequeNumber == chequeNumber;
        });
    if (found != data.registeredCheques.end()) {
        return *found;
    }
    // The new record holds only the two numbers; the caller sets the amount (and for "chd" the
    // date) right after.
    return data.registeredCheques.emplace_back(RegisteredCheque{account.number, chequeNumber});
}

// "1234567" as "1,234,567".
std::string chequeAmountText(std::int64_t amount) {
    std::string digits = std::to_string(amount);
    // Commas go in from the right, so earlier positions stay valid: for 1234567 (7 digits) one
    // goes in at 4 ("1234,567"), then at 1 ("1,234,567"), and the loop stops at 1.
    for (std::size_t at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, ",");
    }
    return digits;
}

// The account a cheque command names by its code, if it is the sender's current account and, when the
// command carries one, the password is the account's.
AccountOrRefusal chequeAccount(const CommandContext& context, std::string_view replyCommand,
                               std::string_view accountCode, const std::string* password) {
    Account* account = nullptr;
    // With a password, accountByCode does the lookup and its refusal is passed on unchanged.
    // Without one, only ownership is checked and "acc.unknown" is the refusal.
    if (password != nullptr) {
        AccountOrRefusal checked = accountByCode(context, replyCommand, accountCode, *password);
        if (std::holds_alternative<BankReply>(checked)) {
            return checked;
        }
        account = std::get<Account*>(checked);
    } else {
        account = ownAccountWithCode(context.data, *context.customer, accountCode);
        if (account == nullptr) {
            return chequeRefusal(replyCommand, "acc.unknown");
        }
    }
    // The current-account check comes after the account checks, so a wrong code or password is
    // reported before "chq.notcurrent".
    if (!isCurrentAccount(*account)) {
        return chequeRefusal(replyCommand, "chq.notcurrent");
    }
    return account;
}

} // namespace

BankReply handleChequeAmount(const CommandContext& context) {
    const auto& fields = context.fields;
    // A wrong field count or an unknown customer gives the plain incorrect-request text, not a
    // "caa" refusal.
    if (fields.size() != 4 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal checked = chequeAccount(context, "caa", fields[2], &fields[1]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    // The cheque number is checked only after the account, so a bad password is reported ahead of
    // a bad number.
    if (!isChequeDigits(fields[0], kChequeNumberDigits)) {
        return chequeRefusal("caa", "chq.badnumber");
    }
    const auto amount = transferAmountOf(fields[3]);
    if (!amount) {
        return chequeRefusal("caa", "chq.badamount");
    }
    // This overwrites the amount of a cheque already registered and leaves its maturity date as it
    // was.
    chequeOf(context.data, *std::get<Account*>(checked), fields[0]).amount = *amount;
    return {200, replyText("caa", kActionDone, "caa.done")};
}

BankReply handleChequeInquiry(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 3 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal checked = chequeAccount(context, "chk", fields[2], &fields[1]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const Account& account = *std::get<Account*>(checked);
    // Unlike chequeOf, the inquiry never creates a record. The number is not format-checked; a
    // string that was never registered is simply not found.
    const auto found =
        std::find_if(context.data.registeredCheques.begin(), context.data.registeredCheques.end(),
                     [&](const RegisteredCheque& c) {
                         return c.accountNumber == account.number && c.chequeNumber == fields[0];
                     });
    if (found == context.data.registeredCheques.end()) {
        return chequeRefusal("chk", "chk.unknown");
    }
    const std::string amount = chequeAmountText(found->amount);
    // An empty maturity date means only the amount was registered, and the reply carries two
    // parameters instead of three.
    if (found->maturityDate.empty()) {
        return {200, replyText("chk", kActionDone, "chk.amount", {fields[0], amount})};
    }
    const std::string& date = found->maturityDate;
    return {200, replyText("chk", kActionDone, "chk.dated",
                           {fields[0], amount,
                            date.substr(0, 4) + "/" + date.substr(4, 2) + "/" + date.substr(6, 2)})};
}

BankReply handleChequeMaturityDate(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 4 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    // No password is passed, so "chd" only checks that the account is the customer's and a current
    // one.
    const AccountOrRefusal checked = chequeAccount(context, "chd", fields[0], nullptr);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    if (!isChequeDigits(fields[1], kChequeNumberDigits)) {
        return chequeRefusal("chd", "chq.badnumber");
    }
    const auto amount = transferAmountOf(fields[2]);
    if (!amount) {
        return chequeRefusal("chd", "chq.badamount");
    }
    // The date is checked as eight digits only, not as a real calendar day.
    if (!isChequeDigits(fields[3], kMaturityDateDigits)) {
        return chequeRefusal("chd", "chd.baddate");
    }
    // Both values are overwritten, even on a cheque already registered through "caa".
    RegisteredCheque& cheque = chequeOf(context.data, *std::get<Account*>(checked), fields[1]);
    cheque.amount = *amount;
    cheque.maturityDate = fields[3];
    return {200, replyText("chd", kActionDone, "chd.done")};
}

BankReply handleChequeTransmission(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    // The account is named by its full number, not by the client's code, and needs its password.
    const AccountOrRefusal checked = accountByNumber(context, "cht", fields[0], fields[1], true);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    if (!isCurrentAccount(*std::get<Account*>(checked))) {
        return chequeRefusal("cht", "chq.notcurrent");
    }
    // The reply only acknowledges the request; nothing is stored.
    return {200, replyText("cht", kActionDone, "cht.done")};
}

BankReply handleChequeBookStatement(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 3 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal checked = chequeAccount(context, "cbi", fields[2], &fields[1]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    if (!isChequeDigits(fields[0], kChequeNumberDigits)) {
        return chequeRefusal("cbi", "chq.badnumber");
    }
    const Account& account = *std::get<Account*>(checked);
    const auto& books = context.data.chequeBooks;
    // The first book of this account whose holds() accepts the cheque number is the one reported.
    const auto book = std::find_if(books.begin(), books.end(), [&](const ChequeBook& b) {
        return b.accountNumber == account.number && b.holds(fields[0]);
    });
    if (book == books.end()) {
        return chequeRefusal("cbi", "cbi.unknown");
    }
    const std::string& day = book->issuedDay;
    // The fields go out as plain text, with the YYYYMMDD day of issue rewritten as YYYY/MM/DD.
    return {200, replyText("cbi", kActionDone, "chb.statement", {},
                           {book->serial, book->firstCheque, book->lastCheque(), std::to_string(book->leaves),
                            std::to_string(book->used), std::to_string(book->cancelled),
                            day.substr(0, 4) + "/" + day.substr(4, 2) + "/" + day.substr(6, 2)})};
}

} // namespace test_bank
