// Sara's transfer to Reza's mobile number through the local bank's own handlers and the shipped English
// tables: what the bank packs is what the two steps unpack.
#include "mobile_qr_transfers/BKTransferToMobileStepOneService.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoService.h"
#include "tests/transfers/LocalBankTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace local_bank_transfer_to_mobile_test {
namespace {

const std::string kSaraRial = "0100123456000";
const std::string kRezaRial = "0100987654002";
const std::string kRezaSixty = "6100555001006";

using Screen = testing_support::RecordingDelegateOf<BKTransferToMobileStepOneServiceDelegate,
                                                    BKTransferToMobileStepTwoServiceDelegate>;
using LocalBankTransferToMobileTest = LocalBankTest<Screen>;

// The inquiry hands on Reza's number, his two accounts and Sara's token types; the order carries the
// number as handed on, and to the account whose type code names no kind it is booked with an empty kind;
// both balances move.
TEST_F(LocalBankTransferToMobileTest, SaraSendsToRezasNumberWithAToken) {
    const auto [asked, inquired] = exchange([] {
        auto command = BKTransferToMobileStepOneService::create();
        command->setAccountCode("j1");
        command->setMobileNumber("+989351110002");
        command->setAmount(*BKAmount::fromDigits("2500000"));
        return command;
    });
    EXPECT_EQ(inquired,
              "transferToMobileStepOneServiceSeccessWithAccountCodeAndDestinationMobileNoAndDestination"
              "MobileOwnerAndDestinationAccountsAndAmountAndTokenFlag: j1 | 989351110002 | Reza Karimi | " +
                  kRezaRial + "," + kRezaSixty + " | 2500000 | 1");
    EXPECT_EQ(asked->tokenArray(), (std::vector<std::string>{"05", "01"}));
    EXPECT_EQ(asked->parsedMessage(),
              "Transfer of 2,500,000 Rial to the mobile number's owner, waiting for your confirmation.");

    const auto [ordered, booked] = exchange([] {
        auto command = BKTransferToMobileStepTwoService::create();
        command->setTokenPassword("730428");
        command->setAccountCode("j1");
        command->setDestAccNumber(kRezaSixty);
        command->setAmount(*BKAmount::fromDigits("2500000"));
        command->setDestMobileNumber("989351110002");
        command->setMobileOwnerName("Reza Karimi");
        command->setTokenType("05");
        return command;
    });
    const std::string text = "Transfer from account " + kSaraRial +
                             " to  ending 1006 (reference 09351110002) on 1403/05/21: 2,500,000 Rial. Trace "
                             "number: 7001";
    EXPECT_EQ(booked,
              "transferToMobileStepTwoServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmount"
              "InTimeWithTraceNoAndSMSContent: " +
                  kSaraRial + " | " + kRezaSixty + " | Reza Karimi | 2,500,000 | 1403/05/21 | 7001 | " +
                  text);
    // The screen is shown the text with the blanks around the empty owner's name as one.
    EXPECT_EQ(ordered->parsedMessage(),
              "Transfer from account " + kSaraRial +
                  " to ending 1006 (reference 09351110002) on 1403/05/21: 2,500,000 "
                  "Rial. Trace number: 7001");
    EXPECT_EQ(balanceOf(kSaraRial), 122500000);
    EXPECT_EQ(balanceOf(kRezaSixty), 42500000);
}

} // namespace
} // namespace local_bank_transfer_to_mobile_test
