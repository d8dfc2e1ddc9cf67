// The insurance commands and the cheque-book statement answered by the local bank's own handlers over its
// shipped data set, worded by the shipped string tables, as Sara sees them in English.
#include "banking/BKGetInsuranceListService.h"
#include "cheques_loans_insurance/BKInsurancePayoutService.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckService.h"
#include "tests/transfers/LocalBankTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace local_bank_insurance_test {
namespace {

using InsuranceScreen =
    testing_support::RecordingDelegateOf<BKGetInsuranceListServiceDelegate, BKInsurancePayoutServiceDelegate,
                                         BKSuratHesabDasteCheckServiceDelegate>;

class LocalBankInsuranceTest : public LocalBankTest<InsuranceScreen> {
protected:
    static auto premium(const std::string& type, const std::string& amount) {
        return [=] {
            auto command = BKInsurancePayoutService::create();
            command->setAccountPassword("7391");
            command->setAccountNumber("j1");
            command->setAmount(*BKAmount::fromDigits(amount));
            command->setInsuranceType(type);
            command->setInsuranceId("4400123");
            return command;
        };
    }
    static auto statementOf(const std::string& cheque) {
        return [=] {
            auto command = BKSuratHesabDasteCheckService::create();
            command->setCheckNo(cheque);
            command->setAccountPassword("7391");
            command->setAccountCode("j1");
            return command;
        };
    }
};

// The renamed type keeps its first place with its later name; the blank the bank puts before each name is
// gone, the commas inside names stay. The premium is paid under the type's last name.
TEST_F(LocalBankInsuranceTest, TheListLeadsToAPaidPremium) {
    const auto [list, heard] = exchange([] { return BKGetInsuranceListService::create(); });
    EXPECT_EQ(heard,
              "getInsuranceListServiceSuccessWithInsurances: [101,Car insurance, third party and driver;"
              "205,Fire, flood and earthquake;310,Life;]");
    ASSERT_EQ(list->insurances().size(), 3u);

    EXPECT_EQ(
        exchange(premium("101", "1234567")).second,
        "insurancePayoutServiceSuccessNShareFromSourceToInsuranceWithInsuranceIdAndAmountInTimeWithTraceNo"
        "AndSMSContent: 0100123456000 | Car insurance, third party and driver | 4400123 | 1234567 | "
        "1403/05/21 | 5001 | Insurance premium paid from account 0100123456000.\nInsurance: Car "
        "insurance, third party and driver\nInsurance ID: 4400123\nDate: 1403/05/21\nAmount: 1,234,567 "
        "Rial\nTrace number: 5001");
    EXPECT_EQ(exchange(premium("999", "1")).second,
              "insurancePayoutServiceSuccessWithString: This insurance type is not offered.");
    EXPECT_EQ(balanceOf("0100123456000"), 125000000 - 1234567);
}

// A short cheque number finds its book once the zeros are put in front.
TEST_F(LocalBankInsuranceTest, TheStatementOfTheBookThatHoldsTheCheque) {
    EXPECT_EQ(
        exchange(statementOf("12345630")).second,
        "suratHesabDasteCheckServiceSuccessWithString: Cheque book 8802\nCheques 0012345626 to 0012345675 "
        "(50 leaves)\nOf its 50 leaves: 0 used, 0 cancelled\nIssued: 1403/03/15");
    EXPECT_EQ(
        exchange(statementOf("1")).second,
        "suratHesabDasteCheckServiceSuccessWithString: No cheque book of this account holds this cheque.");
}

} // namespace
} // namespace local_bank_insurance_test
