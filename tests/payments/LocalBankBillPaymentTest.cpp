// The bill commands answered by the local bank's own handlers over its shipped data set, worded by the
// shipped string tables: the payment sends what the inquiry returned.
#include "payments/BKAccountBillPaymentStepOneService.h"
#include "payments/BKAccountBillPaymentStepTwoService.h"
#include "payments/BKCardBillPaymentStepOneService.h"
#include "payments/BKCardBillPaymentStepTwoService.h"
#include "tests/transfers/LocalBankTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace local_bank_bill_payment_test {
namespace {

// The account the local data set ties to code "j1" and to kSaraCard. It starts each test at
// 125000000, and both bill payments debit it.
const std::string kSaraRial = "0100123456000";
// Shown in receipts by its last four digits, "...5670", with its bank name.
const std::string kSaraCard = "6045551012345670";
// What the inquiry says after the bill and its amount: how the bill is paid, since the inquiry pays nothing.
const std::string kHowToPay =
    "It is paid only once you enter your password on the confirmation page and tap Send.";

using BillScreen = testing_support::RecordingDelegateOf<
    BKCardBillPaymentStepOneServiceDelegate, BKAccountBillPaymentStepOneServiceDelegate,
    BKCardBillPaymentStepTwoServiceDelegate, BKAccountBillPaymentStepTwoServiceDelegate>;

// exchange takes a command factory and returns the answered command with the line its screen
// heard.
class LocalBankBillPaymentTest : public LocalBankTest<BillScreen> {};

TEST_F(LocalBankBillPaymentTest, AnInquiredBillIsPaidOnceFromTheAccount) {
    const auto [inquiry, values] = exchange([] {
        auto command = BKAccountBillPaymentStepOneService::create();
        command->setAccountCode("j1");
        command->setBillID("3366110015");
        command->setPaymentID("4500012");
        return command;
    });
    EXPECT_EQ(inquiry->parsedMessage(), "Water bill of 450,000 Rial. " + kHowToPay);
    // The delegate gets the bill type key "b01", the grouped amount and the account number
    // resolved from "j1", joined by " | "; the payment step then sends that number.
    EXPECT_EQ(
        values,
        "accountBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndAccountnumberAndBillidAndPaymentid: "
        "b01 | 450,000 | " +
            kSaraRial + " | 3366110015 | 4500012");

    // A factory, not a command, so each of the two exchanges below sends a fresh, identical
    // payment.
    const auto pay = [] {
        auto command = BKAccountBillPaymentStepTwoService::create();
        command->setAccountNumber(kSaraRial);
        command->setBillID("3366110015");
        command->setPaymentID("4500012");
        command->setAccountPassword("7391");
        return command;
    };
    // The receipt adds the trace number and bill ID to the inquiry's wording.
    EXPECT_EQ(exchange(pay).first->parsedMessage(),
              "Water bill of 450,000 Rial paid on 1403/05/21 at 10:30:15.\nTrace: 9001\nBill ID: 3366110015");
    // Paying debits exactly the inquired 450000.
    EXPECT_EQ(balanceOf(kSaraRial), 125000000 - 450000);
    // The same bill sent again is refused, and the unchanged balance below shows it is not debited
    // twice.
    EXPECT_EQ(exchange(pay).first->parsedMessage(), "This bill has been paid already.");
    EXPECT_EQ(balanceOf(kSaraRial), 125000000 - 450000);
}

TEST_F(LocalBankBillPaymentTest, AnInquiredBillIsPaidByCard) {
    const auto [inquiry, values] = exchange([] {
        auto command = BKCardBillPaymentStepOneService::create();
        command->setCardNumber(kSaraCard);
        command->setBillID("7748521019");
        command->setPaymentID("12000027");
        return command;
    });
    // 1200000 is grouped as 1,200,000 and followed by kHowToPay, since the inquiry itself moves no
    // money.
    EXPECT_EQ(inquiry->parsedMessage(), "Electricity bill of 1,200,000 Rial. " + kHowToPay);
    EXPECT_EQ(values,
              "cardBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndCardnumberAndBillidAndPaymentid: "
              "b02 | 1,200,000 | " +
                  kSaraCard + " | 7748521019 | 12000027");

    const auto [payment, receipt] = exchange([] {
        auto command = BKCardBillPaymentStepTwoService::create();
        command->setCardNumber(kSaraCard);
        command->setBillID("7748521019");
        command->setPaymentID("12000027");
        command->setSecondPassword("84625");
        return command;
    });
    EXPECT_EQ(payment->parsedMessage(), "Electricity bill of 1,200,000 Rial paid on 1403/05/21 at 10:30:15.\n"
                                        "Trace: 9001\nBill ID: 7748521019\nCard: ...5670 (Rovanta Bank)");
    // The delegate's receipt carries exactly the parsed message.
    EXPECT_EQ(receipt, "cardBillPaymentStepTwoServiceSeccessWithString: " + payment->parsedMessage());
    // The balance starts again from 125000000, so this test does not see the other test's water
    // bill. The card payment draws on kSaraRial.
    EXPECT_EQ(balanceOf(kSaraRial), 125000000 - 1200000);
}

} // namespace
} // namespace local_bank_bill_payment_test
