/*
 * Implements BankData's lookups and the few changes it makes on its own: linear searches over its
 * vectors, the making of codes, and the booking of money orders. Each lookup returns a pointer
 * into one of the vectors, or null, so the pointer must be used before that vector grows.
 * Verification codes and user codes both come from one counter, codesMade, passed through
 * scrambled, so the order of calls decides which code each caller gets. debitOrder,
 * lastOrderMovement and traceLastOrder work as a pair: an order is booked first and its trace is
 * written afterwards into the same statement movement.
 */
#include "testing/bank_server/BankData.h"

#include <algorithm>
#include <utility>

namespace test_bank {

namespace {

// Spreads the bits of a counter (the SplitMix64 finaliser), so that consecutive codes look unrelated
// while every run of the bank makes the same codes in the same order.
std::uint64_t scrambled(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

} // namespace

// Searches in data-set order and returns the first match. Any push_back to customers can leave the
// pointer dangling.
const Customer* BankData::findCustomer(std::string_view mobile) const {
    const auto it = std::find_if(customers.begin(), customers.end(),
                                 [&](const Customer& c) { return c.mobile == mobile; });
    return it == customers.end() ? nullptr : &*it;
}

Customer* BankData::findCustomer(std::string_view mobile) {
    // The non-const overload reuses the const search. The const_cast only removes the const that
    // std::as_const added, because this object is not const here.
    return const_cast<Customer*>(std::as_const(*this).findCustomer(mobile));
}

Registration* BankData::findRegistration(std::string_view mobile) {
    const auto it = std::find_if(registrations.begin(), registrations.end(),
                                 [&](const Registration& r) { return r.mobile == mobile; });
    return it == registrations.end() ? nullptr : &*it;
}

std::optional<std::string> BankData::lastCodeSentTo(std::string_view mobile) const {
    // Reverse iterators find the newest code sent to the number, so a resent code becomes the one
    // returned. Older entries stay in sentCodes.
    const auto it = std::find_if(sentCodes.rbegin(), sentCodes.rend(),
                                 [&](const SentCode& sent) { return sent.mobile == mobile; });
    if (it == sentCodes.rend()) {
        return std::nullopt;
    }
    return it->code;
}

std::string BankData::sendVerificationCode(std::string_view mobile) {
    std::string code;
    // A fixed code does not touch the counter, so codesMade, and with it the next user code, stays
    // put while a fixed code is set.
    if (fixedVerificationCode) {
        code = *fixedVerificationCode;
    } else {
        // The pre-increment means the first code comes from scrambled(1). The remainder keeps at
        // most five digits: a remainder of 42 gives "42", which the next line pads.
        code = std::to_string(scrambled(++codesMade) % 100000);
        // Pads on the left to exactly five characters, so "42" becomes "00042". The size here is 1
        // to 5, so the count is never negative.
        code.insert(0, 5 - code.size(), '0');
    }
    sentCodes.push_back({std::string(mobile), code});
    return code;
}

std::string BankData::makeUserCode() {
    constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    while (true) {
        // Every attempt advances the shared codesMade, including a retry after a clash.
        std::uint64_t value = scrambled(++codesMade);
        std::string code;
        for (int i = 0; i < 8; ++i) {
            // Takes the value's base-57 digits from the lowest up. Eight symbols use only the low
            // part of the 64-bit value, because 57 to the eighth, about 1.1e14, is below 2 to the
            // 64th.
            code.push_back(kAlphabet[value % kAlphabet.size()]);
            value /= kAlphabet.size();
        }
        // If a customer already holds the code, it is thrown away and the loop tries the next
        // counter value. The loop ends only when a code is free.
        const bool taken = std::any_of(customers.begin(), customers.end(),
                                       [&](const Customer& c) { return c.userCode == code; });
        if (!taken) {
            return code;
        }
    }
}

const Customer* BankData::findSignedInCustomer(std::string_view mobile, std::string_view userCode) const {
    // An empty mobile number skips the search, and an empty user code never matches. A request
    // missing either one therefore signs in nobody.
    const Customer* customer = mobile.empty() ? nullptr : findCustomer(mobile);
    if (customer == nullptr || userCode.empty() || customer->userCode != userCode) {
        return nullptr;
    }
    return customer;
}

Account* BankData::findAccount(std::string_view number) {
    const auto it =
        std::find_if(accounts.begin(), accounts.end(), [&](const Account& a) { return a.number == number; });
    return it == accounts.end() ? nullptr : &*it;
}

// Calls the non-const search through a const_cast of this. The pointer becomes const again on
// return.
const Account* BankData::findAccount(std::string_view number) const {
    return const_cast<BankData*>(this)->findAccount(number);
}

// Pointers into accounts, in data-set order. The result is empty when the number owns no account,
// and the pointers dangle if accounts grows.
std::vector<const Account*> BankData::accountsOf(std::string_view mobile) const {
    std::vector<const Account*> result;
    for (const Account& account : accounts) {
        if (account.ownerMobile == mobile) {
            result.push_back(&account);
        }
    }
    return result;
}

Card* BankData::findCard(std::string_view number) {
    return const_cast<Card*>(std::as_const(*this).findCard(number));
}

const Card* BankData::findCard(std::string_view number) const {
    const auto it =
        std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return c.number == number; });
    return it == cards.end() ? nullptr : &*it;
}

const OtherBankCard* BankData::findOtherBankCard(std::string_view number) const {
    const auto it = std::find_if(otherBankCards.begin(), otherBankCards.end(),
                                 [&](const OtherBankCard& c) { return c.number == number; });
    return it == otherBankCards.end() ? nullptr : &*it;
}

const OtherBankIban* BankData::findOtherBankIban(std::string_view digits) const {
    const auto it = std::find_if(otherBankIbans.begin(), otherBankIbans.end(),
                                 [&](const OtherBankIban& iban) { return iban.digits == digits; });
    return it == otherBankIbans.end() ? nullptr : &*it;
}

const Bill* BankData::findBill(std::string_view billID, std::string_view paymentID) const {
    const auto it = std::find_if(bills.begin(), bills.end(), [&](const Bill& bill) {
        return bill.billID == billID && bill.paymentID == paymentID;
    });
    return it == bills.end() ? nullptr : &*it;
}

const PaidBill* BankData::findPaidBill(std::string_view billID, std::string_view paymentID) const {
    const auto it = std::find_if(paidBills.begin(), paidBills.end(), [&](const PaidBill& paid) {
        return paid.billID == billID && paid.paymentID == paymentID;
    });
    return it == paidBills.end() ? nullptr : &*it;
}

Loan* BankData::findLoan(std::string_view number) {
    const auto it =
        std::find_if(loans.begin(), loans.end(), [&](const Loan& loan) { return loan.number == number; });
    return it == loans.end() ? nullptr : &*it;
}

const OtherBankLoan* BankData::findOtherBankLoan(std::string_view digits) const {
    const auto it = std::find_if(otherBankLoans.begin(), otherBankLoans.end(),
                                 [&](const OtherBankLoan& loan) { return loan.digits == digits; });
    return it == otherBankLoans.end() ? nullptr : &*it;
}

const SpecialPayment* BankData::findSpecialPayment(std::string_view serviceID,
                                                   std::string_view paymentID) const {
    const auto it =
        std::find_if(specialPayments.begin(), specialPayments.end(), [&](const SpecialPayment& p) {
            return p.serviceID == serviceID && p.paymentID == paymentID;
        });
    return it == specialPayments.end() ? nullptr : &*it;
}

const PaidSpecialPayment* BankData::findPaidSpecialPayment(std::string_view serviceID,
                                                           std::string_view paymentID) const {
    const auto it = std::find_if(
        paidSpecialPayments.begin(), paidSpecialPayments.end(),
        [&](const PaidSpecialPayment& p) { return p.serviceID == serviceID && p.paymentID == paymentID; });
    return it == paidSpecialPayments.end() ? nullptr : &*it;
}

TransferLimit* BankData::transferLimitOf(std::string_view accountNumber) {
    const auto it =
        std::find_if(transferLimits.begin(), transferLimits.end(),
                     [&](const TransferLimit& limit) { return limit.accountNumber == accountNumber; });
    return it == transferLimits.end() ? nullptr : &*it;
}

std::vector<const StatementMovement*> BankData::movementsOf(std::string_view accountNumber) const {
    std::vector<const StatementMovement*> result;
    for (const StatementMovement& movement : movements) {
        if (movement.accountNumber == accountNumber) {
            result.push_back(&movement);
        }
    }
    return result;
}

bool BankData::debitOrder(Account& account, std::int64_t units, std::string_view movementCode,
                          std::string_view cardNumber) {
    // The available balance is balance minus held. With a balance of 1000 and 300 held, an order
    // of 800 is refused because 800 > 700, while one of 700 is paid and leaves 300.
    if (units > account.balance - account.held) {
        return false;
    }
    account.balance -= units;
    // With an empty cardNumber, bookingsOf counts this booking for the account only.
    recordBooking(account.number, cardNumber, units);
    // Keeps the index the push_back below will take, not a pointer, because a pointer would dangle
    // when movements grows.
    lastOrderMovement = movements.size();
    // substr(4, 4) takes MMDD out of the YYYYMMDD clock date, so "14030101" gives "0101". The
    // amount is stored negated as a debit, and the trace starts empty.
    movements.push_back({account.number, std::string(movementCode), businessDate.substr(4, 4), -units, {}});
    return true;
}

void BankData::traceLastOrder(std::string trace) {
    // Does nothing before the first debitOrder. The size check keeps the index inside movements.
    if (lastOrderMovement && *lastOrderMovement < movements.size()) {
        movements[*lastOrderMovement].trace = std::move(trace);
    }
}

void BankData::recordBooking(std::string_view accountNumber, std::string_view cardNumber,
                             std::int64_t amount) {
    bookings.push_back({{}, std::string(accountNumber), std::string(cardNumber), amount});
}

std::size_t BankData::bookingsOf(std::string_view accountOrCardNumber) const {
    // recordBooking may store "" as the account or card number, so an empty query would otherwise
    // count every such booking.
    if (accountOrCardNumber.empty()) {
        return 0;
    }
    return static_cast<std::size_t>(std::count_if(bookings.begin(), bookings.end(), [&](const Booking& b) {
        return b.accountNumber == accountOrCardNumber || b.cardNumber == accountOrCardNumber;
    }));
}

// Returns the first confirmation for the account. Loading refuses a second one for the same
// account.
const TransferConfirmation* BankData::transferConfirmationOf(std::string_view accountNumber) const {
    const auto it =
        std::find_if(transferConfirmations.begin(), transferConfirmations.end(),
                     [&](const TransferConfirmation& c) { return c.accountNumber == accountNumber; });
    return it == transferConfirmations.end() ? nullptr : &*it;
}

} // namespace test_bank
