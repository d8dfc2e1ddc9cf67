// The loan commands answered by the local bank's own handlers over its shipped data set, worded by the
// shipped string tables: the bank's plain-digit records and packed receipts read back as Sara sees them.
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepOneService.h"
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepTwoService.h"
#include "cheques_loans_insurance/BKFacilitiesInfoService.h"
#include "tests/transfers/LocalBankTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace local_bank_loans_test {
namespace {

const std::string kSaraRial = "0100123456000";

using LoanScreen = testing_support::RecordingDelegateOf<BKFacilitiesInfoServiceDelegate,
                                                        BKFacilitiesBankPaymentStepOneServiceDelegate,
                                                        BKFacilitiesBankPaymentStepTwoServiceDelegate>;

// LocalBankTest runs each command against the local bank's handlers, and exchange hands back the
// recorded screen text as its second member; each helper below returns a builder rather than a
// command, so every exchange works on a fresh one.
class LocalBankLoansTest : public LocalBankTest<LoanScreen> {
protected:
    // The loan number is captured by value so the builder stays valid after the caller's string is
    // gone; all three builders sign in with the same account code "j1" and password "7391".
    static auto information(const std::string& loan) {
        return [loan] {
            auto command = BKFacilitiesInfoService::create();
            command->setFacilitieCode(loan);
            command->setAccountCode("j1");
            command->setAccountPassword("7391");
            return command;
        };
    }
    // Step one names the loan through setFacilitiesID, while the information command uses
    // setFacilitieCode.
    static auto stepOne(const std::string& loan) {
        return [loan] {
            auto command = BKFacilitiesBankPaymentStepOneService::create();
            command->setFacilitiesID(loan);
            command->setAccountCode("j1");
            command->setAccountPassword("7391");
            return command;
        };
    }
    // [=] copies all three strings into the builder; the amounts are plain digits, and
    // fromDigits's result is dereferenced directly, so each amount passed here must be one it
    // accepts.
    static auto stepTwo(const std::string& loan, const std::string& amount, const std::string& payable) {
        return [=] {
            auto command = BKFacilitiesBankPaymentStepTwoService::create();
            command->setAccountCode("j1");
            command->setFacilitiesID(loan);
            command->setAccountPassword("7391");
            command->setAmount(*BKAmount::fromDigits(amount));
            // The payable figure does not cap a fee payment: the fee loan below is paid its
            // 250,000 even with 999999999 here.
            command->setGhabelePardakhtAmount(*BKAmount::fromDigits(payable));
            return command;
        };
    }
};

// Every sum in the information text is grouped by thousands and followed by "Rial", for example
// 120000 shown as "120,000 Rial".
TEST_F(LocalBankLoansTest, TheInformationListsEveryValueOfAnInstalmentLoan) {
    EXPECT_EQ(exchange(information("6200001004008")).second,
              "facilitiesInfoServiceSeccessWithString: Loan type: Mudarabah\nHolder: Sara Ahmadi\n"
              "Loan number: 6200001004008\nInstalment: 120,000 Rial\nFirst instalment paid: 1402/01/15\n"
              "Overdue instalments: 1\nRemaining debt: 1,500,000 Rial\nLast instalment due: 1407/01/15\n"
              "Instalments: 36\nInstalments paid: 12\nDebt and penalty to date: 1,520,000 Rial\n"
              "Instalments and penalties paid to date: 14,400,000 Rial");
    // An unknown or foreign loan number still arrives through the success-with-string message,
    // worded by the string table, not through an error callback.
    EXPECT_EQ(exchange(information("6200001004013")).second,
              "facilitiesInfoServiceSeccessWithString: This loan does not exist or is not yours.");
}

// A fee-only loan under a civil-participation number goes to the fee payment, paid whole with the fixed
// payable amount; an unnamed kind goes to the details and is paid in part there.
TEST_F(LocalBankLoansTest, LoansAreFetchedAndPaidByTheirKind) {
    // The fee-only loan answers with the eight-field message: a count of 1, the fee 250,000, then
    // zeros, an empty instalment date and the all-zero due date.
    EXPECT_EQ(
        exchange(stepOne("6600001002005")).second,
        "facilitiesBankPaymentStepOneServiceSeccessWithAccountCodeAndFacilitiesIDAndAmountAndCountAndCustomer"
        "NameAndTarikhAghsatAndCurrentAmountAndTarikhSarresidTashilat: 1 | 6600001002005 | 250,000 | 0 | "
        "Sara Ahmadi |  | 0 | 0000/00/00");
    EXPECT_EQ(
        exchange(stepTwo("6600001002005", "250000", "999999999")).second,
        "facilitiesBankPaymentStepTwoServiceSuccessWithString: The fee of loan 6600001002005 was paid.\n"
        "Amount: 250,000 Rial\nTrace number: 400001");

    // The same step-one command answers this loan with the eleven-field detail message instead, so
    // the loan's kind decides which delegate message arrives.
    EXPECT_EQ(
        exchange(stepOne("6500001005009")).second,
        "facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAndTarikh"
        "AvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAndTraikhSarresid"
        "AkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshodeAndMandeBedehiVaJarimeTaKonunAndJame"
        "AghsatVaJarimePardakhtShodeTaKonoon: 6500001005009 | Sara Ahmadi | 500,000 | 1403/03/01 | 0 | "
        "6,000,000 | 1408/03/01 | 12 | 0 | 0 | 0");
    // Paying 500,000 of the 6,000,000 still owed gives trace 400002, one past the fee's 400001, so
    // trace numbers count up across the test.
    EXPECT_EQ(
        exchange(stepTwo("6500001005009", "500000", "6000000")).second,
        "facilitiesBankPaymentStepTwoServiceSuccessWithString: A payment to loan 6500001005009 was made.\n"
        "Amount: 500,000 Rial\nTrace number: 400002");
    // Both payments come out of Sara's account: 125,000,000 − 250,000 − 500,000 = 124,250,000.
    EXPECT_EQ(balanceOf(kSaraRial), 125000000 - 250000 - 500000);
}

} // namespace
} // namespace local_bank_loans_test
