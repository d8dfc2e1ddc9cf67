// The other-bank loan commands answered by the local bank's own handlers over its shipped data set,
// worded by the shipped string tables: the bank packs exactly what the commands unpack.
#include "cheques_loans_insurance/BKFacilitiesPaymentStepOneService.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoService.h"
#include "tests/transfers/LocalBankTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace local_bank_other_bank_loans_test {
namespace {

const std::string kSaraRial = "0100123456000";
const std::string kByToken = "030990000000005566778899";
const std::string kEither = "140900000000003344556675";

using LoanScreen = testing_support::RecordingDelegateOf<BKFacilitiesPaymentServiceDelegate,
                                                        BKFacilitiesPaymentStepTwoServiceDelegate>;

class LocalBankOtherBankLoansTest : public LocalBankTest<LoanScreen> {
protected:
    static auto inquiry(const std::string& iban, const std::string& amount) {
        return [=] {
            auto command = BKFacilitiesPaymentStepOneService::create();
            command->setAccountCode("j1");
            command->setSHEBA(iban);
            command->setAmount(*BKAmount::fromDigits(amount));
            command->setPaymentID("");
            return command;
        };
    }
    static auto payment(const std::string& iban, const std::string& amount, const std::string& password,
                        const std::string& token, std::optional<std::string> tokenType) {
        return [=] {
            auto command = BKFacilitiesPaymentStepTwoService::create();
            command->setAccountCode("j1");
            command->setSHEBA(iban);
            command->setAmount(*BKAmount::fromDigits(amount));
            command->setPaymentID("");
            command->setAccountPassword(password);
            command->setTokenPassword(token);
            command->setTokenType(tokenType);
            return command;
        };
    }
};

// A token loan's inquiry hands on its token types in order and words the amount, the account, the owner
// and the IBAN; its payment goes with the chosen type, and the other loan takes a token without one.
TEST_F(LocalBankOtherBankLoansTest, ALoanIsInquiredAndPaidByToken) {
    const auto [asked, heard] = exchange(inquiry(kByToken, "2500000"));
    EXPECT_EQ(
        heard,
        "facilitiesPaymentStepOneServiceSuccessWithAccountCodeAndAccountNoAndShebaAndPaymentIdAndAmountAnd"
        "DestinationAccountOwnerAndTokenOrPin: j1 | " +
            kSaraRial + " | IR" + kByToken + " | - | 2,500,000 | Parsa Nouri | 1");
    EXPECT_EQ(asked->tokenArray(), (std::vector<std::string>{"05", "10"}));
    EXPECT_EQ(asked->parsedMessage(), "Payment of 2,500,000 Rial from account " + kSaraRial +
                                          " to the loan of Parsa Nouri (IR" + kByToken + ").\n");

    const std::string paid =
        "The loan with IBAN IR" + kByToken + " was paid 2,500,000 Rial. Trace number: 400001";
    EXPECT_EQ(exchange(payment(kByToken, "2500000", "", "615203", "10")).second,
              "facilitiesPaymentStepTwoServiceSuccessNSendSMSWithStringAndSMSContent: " + paid + " | " +
                  paid);
    EXPECT_EQ(exchange(payment(kEither, "100", "", "615203", std::nullopt)).second,
              "facilitiesPaymentStepTwoServiceSuccessNSendSMSWithStringAndSMSContent: The loan with IBAN IR" +
                  kEither + " was paid 100 Rial. Trace number: 400002 | The loan with IBAN IR" + kEither +
                  " was paid 100 Rial. Trace number: 400002");
    EXPECT_EQ(exchange(payment(kByToken, "100", "7391", "", std::nullopt)).second,
              "facilitiesPaymentStepTwoServiceSuccessWithString: This loan is not paid with that kind of "
              "confirmation.");
    EXPECT_EQ(balanceOf(kSaraRial), 125000000 - 2500000 - 100);
}

} // namespace
} // namespace local_bank_other_bank_loans_test
