#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test_bank {

// A customer registered for mobile banking. The mobile number and user code are what every request
// carries; the passcode is what the login commands check.
struct Customer {
    std::string mobile;
    std::string userCode;
    std::string passcode;
    std::string name;
    // Wrong passcodes in a row; the third locks the passcode (see PasscodeCheck.h).
    int failedPasscodes = 0;
    // A locked passcode is refused, however it is typed, until a passcode reset ("rstfin").
    bool passcodeLocked = false;
    // Whether the SIM-card login goes through without the passcode ("mssplgns" turns it on).
    bool simCardLoginActive = false;
    // The bank's customer number of this customer ("aci"), or "" when the data set gives none.
    std::string customerNumber = {};
};

// A device registration under way for one mobile number: "register" sent `code` to it, "confirm" checks
// the code, "save" ends the registration with the passcode.
struct Registration {
    std::string mobile;
    // The device identifier and description that "register" carried.
    std::string device;
    std::string code;
    // Wrong codes in a row; the third locks the registration.
    int failedCodes = 0;
    bool confirmed = false;
    // A locked registration answers "OK5" to "confirm" and "password.locked" to "register" until a
    // passcode reset of the customer with this number, or until the bank is reset.
    bool locked = false;
};

// A change of a customer's mobile number under way: "cm1" sent `code` to `newMobile`.
struct NumberChange {
    std::string mobile;
    std::string newMobile;
    std::string code;
};

// A passcode reset under way: "reset+" sent `code` to the customer's mobile number.
struct PasscodeReset {
    std::string mobile;
    std::string code;
};

// A verification code the bank "sent by SMS": the bank has no SMS, so it keeps every code it sent, in
// order, for tests and the person running it to read.
struct SentCode {
    std::string mobile;
    std::string code;
};

// One of the bank's 13-digit accounts. Characters 10 and 11 of the number are its currency code ("00"
// the rial). The balance is in the currency's smallest unit (rials, cents, fils) and may be negative.
struct Account {
    std::string number;
    std::string ownerMobile;
    std::string password;
    std::int64_t balance = 0;
    // Part of the balance that is held (blocked) and cannot be drawn; "bal" then reports the available
    // amount, balance minus held, as a second amount.
    std::int64_t held = 0;

    std::string currencyCode() const { return number.size() == 13 ? number.substr(10, 2) : std::string(); }
};

// A debit card of the bank, tied to one account of its owner. The expiry is YYMM in the Persian calendar.
struct Card {
    std::string number;
    std::string ownerMobile;
    std::string accountNumber;
    std::string secondPin;
    std::string expiry;
    // How many fields its balance reply ("blc") has: 2 (the balance and the bank), 3 (the balance and the
    // available amount) or 4 (balance, available and withdrawable amounts, unsigned).
    int balanceFields = 2;
    // Four digits, or "" for a card that can be blocked only with its second PIN.
    std::string pin = {};
    // Set by "lca": every later card command on it is refused until the bank is reset.
    bool blocked = false;
    // Three or four digits that a card-to-card transfer from it ("ct4") carries; "" for a card the data
    // set gives none, which sends no card-to-card transfer.
    std::string cvv2 = {};
};

// A card of another bank, which the bank's transfers to a card ("ct1" to "ct4") may reach: the bank
// knows its owner's name. Its first six digits name its bank; a seventh digit "2" or "3" makes it a
// credit card, which takes no transfer.
struct OtherBankCard {
    std::string number;
    std::string ownerName;

    bool isCreditCard() const { return number.size() > 6 && (number[6] == '2' || number[6] == '3'); }
};

// An account of another bank named by its IBAN, which the IBAN transfers ("tn6", "tn5") reach: the bank
// knows its owner's name. Digits 2 to 4 are the bank's code.
struct OtherBankIban {
    // The 24 digits after "IR".
    std::string digits;
    std::string ownerName;
};

// The transfer limits of one account ("gtl"), in rials, for the three kinds of transfer "mtn" numbers 1
// (within the bank), 2 (by IBAN to another bank) and 3 (confirmed by a token): each kind's maximum and the
// part of it still available.
struct TransferLimit {
    std::string accountNumber;
    std::array<std::int64_t, 3> maximum = {};
    std::array<std::int64_t, 3> available = {};
};

// The number that the card-to-card inquiry ("ct3") gives a source card in its reply: the execution
// ("ct4") names the source by it, never by the card's own number.
struct CardToken {
    std::string token;
    std::string cardNumber;
};

// One movement of an account's statement ("trn", and "cts" for a card's account). The code is the
// bank's three-digit kind of movement, which the client turns into a description; the day is MMDD; the
// amount is signed (positive a credit, negative a debit, never zero), in the currency's smallest unit.
// A money order the bank booked carries the trace its receipt gave; the data set's movements have none.
// The statement's record has no room for the trace, so the bank keeps it here.
struct StatementMovement {
    std::string accountNumber;
    std::string code;
    std::string monthDay;
    std::int64_t amount = 0;
    std::string trace;

    bool operator==(const StatementMovement&) const = default;
};

// The codes under which a booked money order enters the statement of the account that paid it. The
// client has no text for them and calls each a debit.
inline constexpr std::string_view kTransferMovementCode = "301";
inline constexpr std::string_view kBillMovementCode = "302";
inline constexpr std::string_view kSpecialPaymentMovementCode = "303";
inline constexpr std::string_view kChargeMovementCode = "304";
inline constexpr std::string_view kLoanMovementCode = "305";
inline constexpr std::string_view kInsuranceMovementCode = "306";

// A one-way service running on an account ("srv" starts one, "dis" stops it, "srp" moves them). The
// kind is the type word the client sends ("max", "spl", "trn"); the amount only goes with "max".
struct OneWayService {
    std::string accountNumber;
    std::string kind;
    std::string amount;
};

// How transfers to another account from one account are confirmed: "tn1" tells the client the mode
// and, in mode "1", the token types; "tn2" checks the confirmation. Mode "0" takes the account password,
// "1" the token password with one of the listed token types, "2" either (a token without a type). An
// account without such a record answers the inquiry without confirmation fields and takes its password.
struct TransferConfirmation {
    std::string accountNumber;
    std::string mode;
    // Two-digit token type codes, in the order offered.
    std::vector<std::string> tokenTypes;
    // Six digits, or "" for an account that takes no token.
    std::string tokenPassword;
};

// One of a customer's accounts that transfers to the customer's mobile number ("tm1", "tm2") reach;
// "tm1" lists a number's accounts in the data set's order.
struct MobileReceivingAccount {
    std::string mobile;
    std::string accountNumber;
};

// How a customer confirms transfers to a mobile number: with a token of one of these types and this
// token password ("tm1" answers the flag "1" and the types). A customer without such a record answers
// with the flag "0" and confirms with the source account's password.
struct MobileTransferToken {
    std::string mobile;
    std::vector<std::string> tokenTypes;
    std::string tokenPassword;
};

// A transfer that the bank booked ("tn0", "tn2", "ct2", "ct4"); kept in memory so that an inquiry for the
// same source, destination and amount is marked as a repeat with this trace number. Card transfers keep
// the card numbers.
struct BookedTransfer {
    std::string sourceNumber;
    std::string destinationNumber;
    std::int64_t amount = 0;
    // Four digits.
    std::string trace;
};

// A money order the bank booked (one of kMoneyOrderWords), kept so that a test can tell it was booked
// once: the word of the request ("tq2", not the "tn2" it is booked as), the bank's account that paid
// ("" for another bank's card), the card that funded it ("" for an order from an account) and the
// amount that left the account, in its currency's smallest unit (for an order that took nothing from an
// account of the bank, such as an ATM ticket or a payment by another bank's card, the amount ordered).
struct Booking {
    std::string word;
    std::string accountNumber;
    std::string cardNumber;
    std::int64_t amount = 0;

    bool operator==(const Booking&) const = default;
};

// A utility bill the bank collects ("pg1" to "pg5"): its two identifiers, its two-digit type code (the
// client names it by "b" and the code) and its amount in rials. It is paid once.
struct Bill {
    std::string billID;
    std::string paymentID;
    std::string type;
    std::int64_t amount = 0;
};

// A bill the bank was paid, kept with the bank's day (YYYYMMDD) for the paid-bills report: who paid it,
// from which account (by card, the card's account) and under which trace number.
struct PaidBill {
    std::string billID;
    std::string paymentID;
    std::string type;
    std::int64_t amount = 0;
    std::string day;
    std::string payerMobile;
    std::string accountNumber;
    std::string trace;
};

// A special payment the bank collects for an organisation ("sp1" inquires, "sp2" pays): its service
// identifier and payment (settlement) identifier, its amount in rials, the payment PIN the organisation
// gives for it, and three texts in reading order (the replies send them reversed). It is paid once.
struct SpecialPayment {
    std::string serviceID;
    std::string paymentID;
    std::int64_t amount = 0;
    std::string paymentPin;
    std::string orgName;
    std::string serviceName;
    std::string description;
};

// A special payment the bank was paid: by which card (the bank's own or another bank's), on the bank's
// day (YYYYMMDD), under which trace number.
struct PaidSpecialPayment {
    std::string serviceID;
    std::string paymentID;
    std::string cardNumber;
    std::string day;
    std::string trace;
};

// A charge code the bank sold ("scc" by card, "sca" from an account), kept with the bank's day
// (YYYYMMDD) and time (HHMMSS) for the lists of charges bought ("sci", "scd").
struct BoughtCharge {
    std::string buyerMobile;
    // The operator's index "0" to "3" and the one-character category of the amount, as the record
    // carries them.
    std::string operatorCode;
    std::string category;
    std::string day;
    std::string time;
    // An odd count of digits (marked "p" in the record) and an even one (marked "u").
    std::string serial;
    std::string code;
};

// A cheque registered at the bank on one of a customer's current accounts: "caa" registers its amount,
// "chd" its amount and maturity date (YYYYMMDD, Persian), "chk" reports them. Kept in memory until the
// bank is reset.
struct RegisteredCheque {
    std::string accountNumber;
    // Ten digits.
    std::string chequeNumber;
    std::int64_t amount = 0;
    // "" until "chd" gives one.
    std::string maturityDate = {};
};

// A foreign currency's rates that "cur" reports: three rates in rials, each with the day (YYMMDD) and
// time (HHMMSS) it was set, in the data set's order.
struct ExchangeRate {
    // Three capital letters.
    std::string code;
    std::array<std::string, 3> rates = {};
    std::array<std::string, 3> days = {};
    std::array<std::string, 3> times = {};
};

// A loan of the bank ("loi", "il1" read it, "il2" pays it), held by the customer with this mobile number.
// Its first two digits are its kind ("66" civil participation, "62" presented, ...). A fee-only loan owes
// only `debt`, its fee, and has no instalments; any other loan has them all. Amounts are in rials, dates
// YYYYMMDD (Persian).
struct Loan {
    std::string number;
    std::string ownerMobile;
    bool feeOnly = false;
    // The fee of a fee-only loan, the remaining debt of any other; "il2" lowers it.
    std::int64_t debt = 0;
    std::int64_t instalment = 0;
    std::string firstPaidDay;
    int overdue = 0;
    std::string lastDueDay;
    int total = 0;
    int paid = 0;
    std::int64_t debtAndPenaltyToDate = 0;
    std::int64_t paidToDate = 0;
};

// A loan held in another bank, named by its IBAN, which the customer pays from an account ("ln1" inquires,
// "lon" pays): the bank knows its owner's name and how a payment to it is confirmed.
struct OtherBankLoan {
    // The 24 digits after "IR".
    std::string digits;
    // "0" the paying account's password, "1" a token of one of `tokenTypes`, "" no mode told (the
    // account's password, or a six-character token without a type).
    std::string mode;
    std::vector<std::string> tokenTypes;
    // Six digits; empty in mode "0".
    std::string tokenPassword;
    std::string ownerName;
};

// An insurance type the bank collects premiums for ("gil" lists them, "ipo" pays one). The data set may
// list an identifier twice; "gil" sends every record and "ipo" knows the type by its last name.
struct Insurance {
    // 1 to 10 digits.
    std::string id;
    // May hold commas and blanks.
    std::string name;
};

// A cheque book issued on a current account ("cbi" reports it for any of its cheques): its serial, its
// first cheque (ten digits) and its leaves, numbered on from the first; how many were used and cancelled;
// the day of issue (YYYYMMDD, Persian).
struct ChequeBook {
    std::string accountNumber;
    std::string serial;
    std::string firstCheque;
    int leaves = 0;
    int used = 0;
    int cancelled = 0;
    std::string issuedDay;

    // The last cheque's ten digits.
    std::string lastCheque() const {
        std::string last = std::to_string(std::stoll(firstCheque) + leaves - 1);
        return std::string(firstCheque.size() > last.size() ? firstCheque.size() - last.size() : 0, '0') +
               last;
    }
    // Whether the cheque with these ten digits is one of its leaves.
    bool holds(const std::string& cheque) const {
        return cheque.size() == firstCheque.size() && cheque >= firstCheque && cheque <= lastCheque();
    }
};

} // namespace test_bank
