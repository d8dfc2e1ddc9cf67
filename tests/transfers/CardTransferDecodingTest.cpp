// The account-to-card and card-to-card commands, decoded from reply texts alone.
#include "tests/accounts/DecoderTestSupport.h"
#include "transfers/BKTransferFromAccountToCardStepOneService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kSaraRial = "0100123456000";
const std::string kOtherBankCard = "9900110000000017";

class CardTransferDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const Table table = {{"ct.card.unknown", "Unknown card"}, {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }
};

using AccountToCard = BKAccountToCardInquiry;

// The type letter, then the code digit, the account, the card and the amount as one marked number.
std::string accountToCardField0(const std::string& amount) {
    return "j" + *test_bank::packMarkedDigitPairs("1" + kSaraRial + kOtherBankCard + amount);
}

AccountToCard accountToCard(std::string amount, BKInquiryConfirmation confirmation) {
    return {
        "j",     "1", kSaraRial, kOtherBankCard, std::move(amount), "Nava Tehrani", std::move(confirmation),
        "ct1.ok"};
}

// Two fields are a whole inquiry; the confirmation fields are read as for a transfer to an account.
TEST_F(CardTransferDecodingTest, AccountToCardInquiriesDecodeByPosition) {
    const std::string head = "ct10ct1.ok|" + accountToCardField0("0500") + "|Nava Tehrani|";
    const std::vector<std::pair<std::string, BKDecoded<AccountToCard>>> cases = {
        {head, accountToCard("0500", {})},
        {head + "0|0|", accountToCard("0500", {"0", {}, std::nullopt})},
        {head + "1|1" + marked("7001") + "|05,01,10|",
         accountToCard("0500", {"1", {true, "7001"}, std::vector<std::string>{"05", "01", "10"}})},
        {head + "2|x" + markedWith('p', "0123") + "|",
         accountToCard("0500", {"2", {true, "123"}, std::nullopt})},
        // An odd count of digits behind "p": the padding digit goes before the positions are read.
        {"ct10ct1.ok|j" + markedWith('p', "01" + kSaraRial + kOtherBankCard + "5") + "|Nava Tehrani|",
         accountToCard("5", {})},
        // Thirty digits: an amount of none.
        {"ct10ct1.ok|" + accountToCardField0("") + "|Nava Tehrani|", accountToCard("", {})},
        {"ct11ct.card.unknown", BKReplyError::message("Unknown card")},
    };
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKTransferFromAccountToCardStepOneService::create()->decode(ok(reply)), decoded) << reply;
    }
}

TEST_F(CardTransferDecodingTest, AccountToCardInquiriesShorterThanTheirLayoutAreBadFormat) {
    const std::string field0 = accountToCardField0("5");
    for (const std::string& reply : {
             "ct10ct1.ok|" + field0 + "|",
             std::string("ct10ct1.ok||Nava|"),
             "ct10ct1.ok|j" + marked("1" + kSaraRial + kOtherBankCard.substr(0, 15)) + "|Nava|",
             "ct10ct1.ok|" + field0 + "|Nava|0|",
             "ct10ct1.ok|" + field0 + "|Nava|1|0|",
         }) {
        EXPECT_EQ(BKTransferFromAccountToCardStepOneService::create()->decode(ok(reply)),
                  BKDecoded<AccountToCard>(BKReplyError::badFormat()))
            << reply;
    }
}

} // namespace
