// The charge-code and top-up commands answered by the local bank's own handlers over its shipped data
// set, worded by the shipped string tables: the records the bank keeps carry both markers and read back.
#include "banking/BKChargeLastTreeService.h"
#include "payments/BKAccountSimChargeService.h"
#include "payments/BKCardChargeTopupService.h"
#include "payments/BKCardSimChargeService.h"
#include "payments/BKChargeBoughtInDateService.h"
#include "tests/transfers/LocalBankTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace local_bank_charge_test {
namespace {

// Both purchases and the top-up debit this account, which starts each test at 125000000.
const std::string kSaraRial = "0100123456000";
const std::string kSaraCard = "6045551012345670";

using ChargeScreen =
    testing_support::RecordingDelegateOf<BKCardSimChargeServiceDelegate, BKAccountSimChargeServiceDelegate,
                                         BKChargeLastTreeServiceDelegate, BKChargeBoughtInDateServiceDelegate,
                                         BKCardChargeTopupServiceDelegate>;

class LocalBankChargeTest : public LocalBankTest<ChargeScreen> {};

// The purchase wording has no day; the list wording adds it.
TEST_F(LocalBankChargeTest, BoughtCodesAreOfferedAndListedByDay) {
    const auto [byCard, offered] = exchange([] {
        auto command = BKCardSimChargeService::create();
        command->setCardNumber(kSaraCard);
        command->setSIMType("2");
        command->setAmount(*BKAmount::fromDigits("100000"));
        command->setSecondPassword("84625");
        return command;
    });
    // SIM type "2" names the operator. The serial keeps its padding zero here, and the card shows
    // as its last four digits with its bank.
    const std::string card = "Irancell charge of 100,000 Rial bought at 10:30:15.\nSerial: 02000000001\n"
                             "Charge code: 4716000000104729\nCard: ...5670 (Rovanta Bank)";
    EXPECT_EQ(offered, "cardSimChargeServiceSeccessNSendSMSWithString: " + card);

    const auto [fromAccount, accountOffered] = exchange([] {
        auto command = BKAccountSimChargeService::create();
        command->setAccountCode("j1");
        command->setSIMType("0");
        command->setAmount(*BKAmount::fromDigits("20000"));
        command->setAccountPassword("7391");
        return command;
    });
    // The account wording drops the serial's leading zero, 02000000002 becomes 2000000002, and
    // names no card.
    EXPECT_EQ(fromAccount->parsedMessage(),
              "MCI charge of 20,000 Rial bought at 10:30:15.\nSerial: 2000000002\n"
              "Charge code: 4716000000209458");
    // Both purchases come from the same account: 125000000 - 100000 - 20000.
    EXPECT_EQ(balanceOf(kSaraRial), 125000000 - 100000 - 20000);

    const std::string first = "Irancell charge of 100,000 Rial, 05/21 at 10:30:15\nSerial: 02000000001\n"
                              "Charge code: 4716000000104729\n\n";
    const std::string second = "MCI charge of 20,000 Rial, 05/21 at 10:30:15\nSerial: 02000000002\n"
                               "Charge code: 4716000000209458\n\n";
    // The last-codes list puts the newest purchase first, so the account purchase precedes the
    // card purchase.
    EXPECT_EQ(exchange([] { return BKChargeLastTreeService::create(); }).first->parsedMessage(),
              second + first);
    // Returns a factory that captures the day by value, so exchange can build the command after
    // ofTheDay returns.
    const auto ofTheDay = [](const std::string& day) {
        return [day] {
            auto command = BKChargeBoughtInDateService::create();
            command->setDate(day);
            return command;
        };
    };
    // The day's list gives the same two records in purchase order, the reverse of the last-codes
    // list.
    EXPECT_EQ(exchange(ofTheDay("14030521")).first->parsedMessage(), first + second);
    // A day with no purchases yields a fixed sentence instead of empty text.
    EXPECT_EQ(exchange(ofTheDay("14030522")).first->parsedMessage(), "No charge codes were bought.");
}

TEST_F(LocalBankChargeTest, ATopupNamesTheNumberAndTheGroupedAmount) {
    const auto [topup, shown] = exchange([] {
        auto command = BKCardChargeTopupService::create();
        command->setCardNumber(kSaraCard);
        command->setAmount(*BKAmount::fromDigits("1000000"));
        command->setCardSecondPassword("84625");
        command->setMobileNumber("09351110002");
        command->setSIMType("2");
        // A chosen operator makes the reply group the amount, 1,000,000.
        command->setTarabord(true);
        return command;
    });
    EXPECT_EQ(
        shown,
        "cardChargeTopupServiceSeccessWithString: Mobile 09351110002 was topped up with 1,000,000 Rial.");
    // Only the top-up amount is debited.
    EXPECT_EQ(balanceOf(kSaraRial), 125000000 - 1000000);
}

} // namespace
} // namespace local_bank_charge_test
