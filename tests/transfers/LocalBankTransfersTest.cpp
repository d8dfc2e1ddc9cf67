// The local bank's transfer handlers answering the client's transfer commands, worded by the shipped
// string tables: the bank packs exactly what the commands unpack, and every key either side uses is
// in both tables.
#include "platform/foundation/StringsFile.h"
#include "testing/ShippedStrings.h"
#include "tests/transfers/LocalBankTestSupport.h"
#include "transfers/BKTransferToAnotherAccountStepOneService.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace local_bank_transfers_test {
namespace {

// The expected texts show the bank resolving code "j1" to kSaraRial and "j3" to kSaraDollar.
const std::string kSaraRial = "0100123456000";
const std::string kSaraDollar = "0100123458012";
const std::string kRezaRial = "0100987654002";
const std::string kRezaDollar = "0100987656014";

using TransferScreen = testing_support::RecordingDelegateOf<BKTransferToAnotherAccountStepOneServiceDelegate,
                                                            BKTransferToAnotherAccountStepTwoServiceDelegate>;

// The fixture adds two command builders. They are static, so exchange can call them twice from a
// lambda with no capture.
class LocalBankTransfersTest : public LocalBankTest<TransferScreen> {
protected:
    // The account code is passed through setAccountNumber, and the command's language is fixed to
    // "3".
    static std::shared_ptr<BKTransferToAnotherAccountStepOneService>
    inquiry(const std::string& code, const std::string& destination, const std::string& amount) {
        auto command = BKTransferToAnotherAccountStepOneService::create();
        command->setAccountNumber(code);
        command->setDestinationAccountNumber(destination);
        command->setAmount(BKAmount::fromText(amount).value());
        command->setLanguage("3");
        return command;
    }

    // A password, or a token password with its type, confirms the order. The owner is always "Reza
    // Karimi", matching the owner the inquiry returns.
    static std::shared_ptr<BKTransferToAnotherAccountStepTwoService>
    order(const std::string& password, const std::string& token, const std::string& code,
          const std::string& destination, const std::string& amount, std::optional<std::string> type) {
        auto command = BKTransferToAnotherAccountStepTwoService::create();
        command->setAccountPassword(password);
        command->setTokenPassword(token);
        command->setAccountCode(code);
        command->setDestinationAccountNumber(destination);
        command->setAmount(BKAmount::fromText(amount).value());
        command->setTokenType(std::move(type));
        command->setDestAccountOwner("Reza Karimi");
        return command;
    }
};

// These are the delegate line prefixes. The reply's fields follow, joined by " | ".
const std::string kInquired =
    "transferToAnotherAccountStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccount"
    "NoAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace: ";
const std::string kBooked =
    "transferToAnotherAccountStepTwoServiceSuccessNShareFromSourceToDestionationWithOwner"
    "NameAndAmountInTimeWithTraceNoAndSMSContent: ";

// A rial transfer confirmed by the account password moves the money between both accounts; asking
// again for the same transfer marks it as a repeat with the booked trace.
TEST_F(LocalBankTransfersTest, ARialTransferByPasswordIsBookedAndThenMarkedAsARepeat) {
    // The inquiry is kept as a factory so the same request can be asked again after the booking.
    const auto ask = [] { return inquiry("j1", kRezaRial, "5000000"); };
    const auto [asked, inquired] = exchange(ask);
    // "2" is the token-or-pin field for this rial account; the dollar inquiry gives "1". "NO" and
    // the empty trace mark a first request.
    EXPECT_EQ(inquired, kInquired + "j | 1 | " + kRezaRial + " | 5000000 | Reza Karimi | 2 | NO | ");
    EXPECT_EQ(asked->parsedMessage(),
              "Transfer of 5,000,000 Rial to the account of Reza Karimi, waiting for your confirmation.");

    // An empty token and no token type make this a password confirmation.
    const auto [booked, receipt] =
        exchange([] { return order("7391", "", "j1", kRezaRial, "5,000,000", {}); });
    const std::string sms = "Transfer from account " + kSaraRial + " to account " + kRezaRial +
                            " on 1403/05/21: 5,000,000 Rial. Trace number: 7001";
    EXPECT_EQ(receipt, kBooked + kSaraRial + " | " + kRezaRial +
                           " | Reza Karimi | 5,000,000 Rial | 1403/05/21 | 7001 | " + sms);
    // parsedMessage is the SMS text followed by the source's new balance: 125,000,000 − 5,000,000
    // = 120,000,000.
    EXPECT_EQ(booked->parsedMessage(), sms + ". New balance: +120,000,000 Rial");
    EXPECT_EQ(balanceOf(kSaraRial), 120000000);
    EXPECT_EQ(balanceOf(kRezaRial), 2500000);

    // The same inquiry after the booking comes back marked "YES" with the booked trace 7001, not
    // as a new transfer.
    EXPECT_EQ(exchange(ask).second,
              kInquired + "j | 1 | " + kRezaRial + " | 5000000 | Reza Karimi | 2 | YES | 7001");
}

// The dollar account takes only a token of one of its types, which the inquiry offers. Amounts are whole
// dollars; the balance keeps its cents, and its held part cannot be sent.
TEST_F(LocalBankTransfersTest, ADollarTransferByTokenIsWordedInDollars) {
    const auto [asked, inquired] = exchange([] { return inquiry("j3", kRezaDollar, "250"); });
    EXPECT_EQ(inquired, kInquired + "j | 3 | " + kRezaDollar + " | 250 | Reza Karimi | 1 | NO | ");
    // tokenArray lists the token types the bank offered. The orders below must use one of them.
    EXPECT_EQ(asked->tokenArray(), (std::vector<std::string>{"05", "01"}));

    const std::string refused = "transferToAnotherAccountStepTwoServiceSeccessWithString: ";
    // This dollar account refuses password confirmation, even with a password set.
    EXPECT_EQ(exchange([] { return order("5173", "", "j3", kRezaDollar, "250", {}); }).second,
              refused + "This account does not take that kind of confirmation.");
    // The token password 730429 is refused. 730428, used below, is accepted.
    EXPECT_EQ(exchange([] { return order("", "730429", "j3", kRezaDollar, "250", "05"); }).second,
              refused + "The token password is wrong.");
    // The account held 98456 + 25000 = 123456 cents, which is 1,234.56 dollars. An order of 1001
    // is still refused, which the test's comment attributes to the held part.
    EXPECT_EQ(exchange([] { return order("", "730428", "j3", kRezaDollar, "1001", "05"); }).second,
              refused + "The balance of the account is not enough for this transfer.");
    // The same token password goes through with type "01", the other offered type. The text shows
    // the balance as 984 dollars and 56 cents.
    const auto booked = exchange([] { return order("", "730428", "j3", kRezaDollar, "250", "01"); }).first;
    EXPECT_EQ(booked->parsedMessage(),
              "Transfer from account " + kSaraDollar + " to account " + kRezaDollar +
                  " on 1403/05/21: 250 United States dollar. Trace number: 7001. New "
                  "balance: +984 United States dollar and 56 Cent");
    // Balances are kept in cents: 98456 is 984.56 dollars, and 75000 is 750 dollars.
    EXPECT_EQ(balanceOf(kSaraDollar), 98456);
    EXPECT_EQ(balanceOf(kRezaDollar), 75000);
}

// Every key the transfer commands word and the bank's transfer handlers send has a text in both tables.
TEST_F(LocalBankTransfersTest, EveryTransferKeyIsInBothShippedTables) {
    // Each key is checked in both shipped tables for a non-empty text. The list includes the TOKEN
    // type names that the token array is worded by.
    const std::vector<std::string> keys = {"tn1.ok",
                                           "tn2.a.bal",
                                           "tn20b",
                                           "tn.source.notallowed",
                                           "tn.dest.badnumber",
                                           "tn.dest.unknown",
                                           "tn.dest.same",
                                           "tn.currency.mismatch",
                                           "tn.amount.bad",
                                           "tn.balance.insufficient",
                                           "tn.token.wrong",
                                           "tn.token.type",
                                           "acc.unknown",
                                           "acc.wrongpassword",
                                           "TOKEN",
                                           "TOKEN05",
                                           "TOKEN01",
                                           "TOKEN10",
                                           "TOKEN11",
                                           "TOKEN08",
                                           "TOKEN09"};
    for (const std::string language : {"fa", "en"}) {
        const auto table =
            testing_support::shippedStringTable(std::filesystem::path(ROVANTA_RESOURCES_DIR), language);
        for (const auto& key : keys) {
            const auto found = table.entries.find(key);
            EXPECT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
        }
    }
}

} // namespace
} // namespace local_bank_transfers_test
