// The cheque commands answered by the local bank's own handlers over its shipped data set, worded by the
// shipped string tables: what one command registers the inquiry reads back, and the transmission keeps
// its account number.
#include "cheques_loans_insurance/BKChequeDeterminAmountService.h"
#include "cheques_loans_insurance/BKChequeInquiryService.h"
#include "cheques_loans_insurance/BKChequeMaturitySetDateService.h"
#include "cheques_loans_insurance/BKChequeTranferDateService.h"
#include "core/model/NumberStorage.h"
#include "tests/transfers/LocalBankTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace local_bank_cheques_test {
namespace {

using ChequeScreen = testing_support::RecordingDelegateOf<
    BKChequeDeterminAmountServiceDelegate, BKChequeInquiryServiceDelegate,
    BKChequeMaturitySetDateServiceDelegate, BKChequeTranferDateServiceDelegate>;

// exchange runs one command against the local bank and returns it with the delegate call it heard,
// written as the callback's name, a colon and its text.
class LocalBankChequesTest : public LocalBankTest<ChequeScreen> {};

TEST_F(LocalBankChequesTest, TheInquiryReadsWhatTheOtherFormsRegistered) {
    // Returns a factory, so each exchange builds a new inquiry; only the password varies between
    // calls.
    const auto inquiry = [](const std::string& password) {
        return [password] {
            auto command = BKChequeInquiryService::create();
            command->setChequeNumber("123");
            command->setAccountPassword(password);
            command->setAccountCode("j1");
            return command;
        };
    };
    // Before anything is registered, the inquiry finds no cheque of this number.
    EXPECT_EQ(
        exchange(inquiry("7391")).second,
        "chequeInquiryServiceSeccessWithString: No cheque with this number is registered on this account.");
    EXPECT_EQ(exchange([] {
                  auto command = BKChequeDeterminAmountService::create();
                  command->setChequeNumber("123");
                  command->setAccountPassword("7391");
                  command->setAccountCode("j1");
                  // Registers 1234567 as the amount of cheque 123 of account j1.
                  command->setAmount(*BKAmount::fromDigits("1234567"));
                  return command;
              }).second,
              "chequeDeterminAmountServiceSeccessWithString: The cheque's amount is registered.");
    // The cheque number reads back padded to ten digits, 123 as 0000000123, and the amount
    // grouped, still without a maturity date.
    EXPECT_EQ(exchange(inquiry("7391")).second,
              "chequeInquiryServiceSeccessWithString: Cheque 0000000123 is registered for 1,234,567 Rial, "
              "without a maturity date.");
    EXPECT_EQ(exchange([] {
                  auto command = BKChequeMaturitySetDateService::create();
                  command->setAccountCode("j1");
                  command->setChequeNumber("123");
                  // Setting the maturity also carries an amount, and the inquiry then reports
                  // 1,500,000 instead of the earlier 1,234,567.
                  command->setAmount(*BKAmount::fromDigits("1500000"));
                  command->setDate("14030709");
                  return command;
              }).second,
              "chequeMaturitySetDateServiceSeccessWithString: The cheque's maturity date is registered.");
    // The date 14030709 reads back as 1403/07/09.
    EXPECT_EQ(
        exchange(inquiry("7391")).second,
        "chequeInquiryServiceSeccessWithString: Cheque 0000000123 is registered for 1,500,000 Rial, due on "
        "1403/07/09.");
    // A wrong password is refused even for a registered cheque.
    EXPECT_EQ(exchange(inquiry("7390")).second,
              "chequeInquiryServiceSeccessWithString: The account password is wrong.");
}

TEST_F(LocalBankChequesTest, ARefusedTransmissionStillKeepsTheAccountNumber) {
    const auto transmission = [](const std::string& password) {
        return [password] {
            auto command = BKChequeTranferDateService::create();
            command->setAccountNumber("0100123456000");
            command->setAccountPassword(password);
            return command;
        };
    };
    // The wrong password is sent first, so the stored entry below must come from this refused
    // command or the accepted one after it.
    EXPECT_EQ(exchange(transmission("7390")).second,
              "chequeTranferDateServiceSeccessWithString: The account password is wrong.");
    EXPECT_EQ(exchange(transmission("7391")).second,
              "chequeTranferDateServiceSeccessWithString: The cheque transmission request is registered.");
    // Every stored number is fetched, with no filter, to show that only one entry exists.
    const auto entries = context().executeFetchRequest({NumberStorage::kEntityName, {}, {}, 0}, nullptr);
    // Two commands for the same account leave exactly one entry.
    ASSERT_EQ(entries.size(), 1u);
    const auto entry = std::dynamic_pointer_cast<NumberStorage>(entries.front());
    EXPECT_EQ(entry->number(), "0100123456000");
    EXPECT_EQ(entry->type(), NumberStorage::AccountNumber);
    // The entry is typed as an account number and stored without a name.
    EXPECT_FALSE(entry->hasName());
}

} // namespace
} // namespace local_bank_cheques_test
