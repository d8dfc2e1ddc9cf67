#pragma once

#include "testing/bank_server/BankRecords.h"
#include "testing/bank_server/BankReply.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_bank {

// Everything the test bank knows: its customers, their accounts and cards, the newest client version it
// offers, and what is under way (registrations, number changes, passcode resets, the codes it sent).
// Handlers read it and change it; the bank serialises every access. The version, the clock, the
// customers, accounts, cards, statement movements, transfer confirmations, other banks' cards, IBANs and
// loans, the transfer limits, the bills, the special payments and the exchange rates come from the data set;
// the rest (the bookings of money orders among it) starts empty and lives in memory.
struct BankData {
    std::string latestVersion;
    std::vector<Customer> customers;
    std::vector<Account> accounts;
    std::vector<Card> cards;
    std::vector<StatementMovement> movements;
    std::vector<TransferConfirmation> transferConfirmations;
    std::vector<OtherBankCard> otherBankCards;
    std::vector<OtherBankIban> otherBankIbans;
    std::vector<TransferLimit> transferLimits;
    std::vector<Bill> bills;
    std::vector<SpecialPayment> specialPayments;
    std::vector<MobileReceivingAccount> mobileReceivingAccounts;
    std::vector<MobileTransferToken> mobileTransferTokens;
    std::vector<ExchangeRate> exchangeRates;
    std::vector<Loan> loans;
    std::vector<OtherBankLoan> otherBankLoans;
    // From the data set too.
    std::vector<Insurance> insurances;
    std::vector<ChequeBook> chequeBooks;
    // The bank's clock for balances and totals: the date as YYYYMMDD (Persian calendar) and the time as
    // HHMMSS. Fixed by the data set so that every reply is the same on every run.
    std::string businessDate = "14030101";
    std::string businessTime = "120000";

    std::vector<Registration> registrations;
    std::vector<NumberChange> numberChanges;
    std::vector<PasscodeReset> resets;
    std::vector<SentCode> sentCodes;
    std::vector<OneWayService> oneWayServices;
    std::vector<BookedTransfer> bookedTransfers;
    std::vector<CardToken> cardTokens;
    std::vector<PaidBill> paidBills;
    std::vector<PaidSpecialPayment> paidSpecialPayments;
    std::vector<BoughtCharge> boughtCharges;
    std::vector<RegisteredCheque> registeredCheques;
    // Every money order booked, oldest first. Handlers add to it through debitOrder (or recordBooking for
    // an order that debits no account of the bank); the protocol then writes the request's word in.
    std::vector<Booking> bookings;
    // The statement movement of the order debitOrder booked last, for its trace.
    std::optional<std::size_t> lastOrderMovement;
    // How many loan payments ("il2", "lon") the bank booked; each one's trace is made from it.
    std::int64_t loanPaymentsMade = 0;
    // How many insurance premiums ("ipo") the bank booked; each one's trace is made from it.
    std::int64_t insurancePaymentsMade = 0;
    // The accounts whose owners allowed them to receive transfers to their mobile number ("tmp"), by
    // 13-digit number.
    std::vector<std::string> mobileTransferPermissions;
    // Each customer's last reply to any command other than "buz", which sends it again unchanged.
    std::vector<std::pair<std::string, BankReply>> lastReplies;
    // When set, every verification code the bank sends is this one (scripted tours and demonstrations
    // that cannot read the bank's output); otherwise each is made from codesMade.
    std::optional<std::string> fixedVerificationCode;
    // How many codes (verification and user codes) the bank has made; each new one is made from it.
    std::uint64_t codesMade = 0;

    // The customer registered with this mobile number, or null. The pointer lives until the customer
    // list changes.
    const Customer* findCustomer(std::string_view mobile) const;
    Customer* findCustomer(std::string_view mobile);

    // The registration under way for this number, or null.
    Registration* findRegistration(std::string_view mobile);

    // The last verification code sent to this number, if any.
    std::optional<std::string> lastCodeSentTo(std::string_view mobile) const;

    // Makes a new five-digit verification code, records it as sent to `mobile` and returns it.
    std::string sendVerificationCode(std::string_view mobile);

    // Makes a new user code of eight ASCII letters and digits that no customer holds.
    std::string makeUserCode();

    // The customer whose mobile number and user code both match, or null: how a request proves who sent
    // it.
    const Customer* findSignedInCustomer(std::string_view mobile, std::string_view userCode) const;

    // The account with this number, or null.
    Account* findAccount(std::string_view number);
    const Account* findAccount(std::string_view number) const;

    // The accounts of one customer, in data-set order.
    std::vector<const Account*> accountsOf(std::string_view mobile) const;

    // The card with this number, or null.
    Card* findCard(std::string_view number);
    const Card* findCard(std::string_view number) const;

    // The card of another bank with this number, or null.
    const OtherBankCard* findOtherBankCard(std::string_view number) const;

    // The other bank's account with these 24 IBAN digits, or null.
    const OtherBankIban* findOtherBankIban(std::string_view digits) const;

    // The transfer limits of this account, or null.
    TransferLimit* transferLimitOf(std::string_view accountNumber);

    // The movements of one account's statement: the data set's, then the orders booked, oldest first.
    std::vector<const StatementMovement*> movementsOf(std::string_view accountNumber) const;

    // The bill with these identifiers, or null.
    const Bill* findBill(std::string_view billID, std::string_view paymentID) const;
    // The payment of the bill with these identifiers, or null while it is unpaid.
    const PaidBill* findPaidBill(std::string_view billID, std::string_view paymentID) const;
    // The special payment with these identifiers, or null; and its payment, or null while it is unpaid.
    const SpecialPayment* findSpecialPayment(std::string_view serviceID, std::string_view paymentID) const;
    const PaidSpecialPayment* findPaidSpecialPayment(std::string_view serviceID,
                                                     std::string_view paymentID) const;

    // The loan with this number, or null.
    Loan* findLoan(std::string_view number);
    // Another bank's loan with these 24 IBAN digits, or null.
    const OtherBankLoan* findOtherBankLoan(std::string_view digits) const;

    // Pays a money order from the account when its available balance (balance minus held) covers `units`
    // (the currency's smallest unit): the balance falls, a booking of the account, and of `cardNumber`
    // when a card funded the order, is counted, and the order enters the account's statement as a debit
    // of `units` on the clock's day under `movementCode` (one of the k...MovementCode). False, and
    // nothing changed, when the balance is short. Every handler that takes money from an account for an
    // order takes it here, and then gives the order's trace to traceLastOrder.
    bool debitOrder(Account& account, std::int64_t units, std::string_view movementCode,
                    std::string_view cardNumber = {});
    // Writes the trace of the order that debitOrder last entered into a statement.
    void traceLastOrder(std::string trace);
    // Counts a booked money order that takes nothing from an account of the bank here (an ATM ticket, a
    // payment by another bank's card): `accountNumber` or `cardNumber` may be "".
    void recordBooking(std::string_view accountNumber, std::string_view cardNumber, std::int64_t amount);
    // How many bookings this account or card funded (an order by card counts for the card and for its
    // account).
    std::size_t bookingsOf(std::string_view accountOrCardNumber) const;

    // How transfers from this account are confirmed, or null when the data set says nothing.
    const TransferConfirmation* transferConfirmationOf(std::string_view accountNumber) const;
};

} // namespace test_bank
