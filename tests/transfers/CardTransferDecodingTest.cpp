// The account-to-card and card-to-card commands, decoded from reply texts alone.
#include "tests/accounts/DecoderTestSupport.h"
#include "transfers/BKTransferCardtoCardStepOneService.h"
#include "transfers/BKTransferCardtoCardStepTwoService.h"
#include "transfers/BKTransferFromAccountToCardStepOneService.h"
#include "transfers/BKTransferFromAccountToCardStepTwoService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace card_transfer_decoding_test {
namespace {

const std::string kSaraRial = "0100123456000";
const std::string kOtherBankCard = "9900110000000017";
const std::string kSaraCard = "6045551012345670";
const std::string kCardToken = "9955000000000001";

class CardTransferDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const Table table = {{"ct.card.unknown", "Unknown card"},
                             {"ct2.a", "A <%@><%@><%@><%@><%@>"},
                             {"ct3.a", "C <%@><%@>"},
                             {"ct4.a", "D <%@><%@><%@><%@><%@><%@><%@><%@>"},
                             {"604555", "Own Bank"},
                             {"990011", "Other Bank"},
                             {"ct2.a.bal", "B <%@><%@><%@><%@><%@><%@><%@>"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }
};

using AccountToCard = BKAccountToCardInquiry;

// The type letter, then the code digit, the account, the card and the amount as one marked number.
std::string accountToCardField0(const std::string& amount) {
    return "j" + *test_bank::packMarkedDigitPairs("1" + kSaraRial + kOtherBankCard + amount);
}

AccountToCard accountToCard(std::string_view amount, BKInquiryConfirmation confirmation) {
    return {"j",
            "1",
            kSaraRial,
            kOtherBankCard,
            BKAmount::fromDigits(amount).value(),
            "Nava Tehrani",
            std::move(confirmation),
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

// The request after the command word: the password (the account's wins over the token's), the account
// code, the account and card the inquiry returned, the amount, the settlement or "-", and the token type
// last, only when one was chosen.
TEST_F(CardTransferDecodingTest, AccountToCardOrdersSendTheConfirmationTheyAreGiven) {
    struct Case {
        std::string accountPassword;
        std::string tokenPassword;
        std::string settlement;
        std::optional<std::string> tokenType;
        std::string fields;
    };
    const std::string middle = " j1 " + kSaraRial + " " + kOtherBankCard + " 500 ";
    const std::vector<Case> cases = {
        {"7391", "", "", std::nullopt, "7391" + middle + "-"},
        {"7391", "482916", "INV-1", std::nullopt, "7391" + middle + "INV-1"},
        {"", "482916", "-", std::string("05"), "482916" + middle + "- 05"},
    };
    for (const auto& c : cases) {
        auto command = BKTransferFromAccountToCardStepTwoService::create();
        command->setAccountPassword(c.accountPassword);
        command->setTokenPassword(c.tokenPassword);
        command->setAccountCode("j1");
        command->setDestinationAccountNumber(kSaraRial);
        command->setDestinationCardNumber(kOtherBankCard);
        command->setAmount(BKAmount::fromDigits("500").value());
        command->setDepositID(c.settlement);
        command->setTokenType(c.tokenType);
        std::string line;
        for (const auto& field : command->requestFields())
            line += (line.empty() ? "" : " ") + field;
        EXPECT_EQ(line, c.fields);
    }
}

// Field 0 is cut by position: account, card, date "Y/M/D", trace, amount grouped by thousands; a second
// field is the new balance behind its sign, handed to the text with the sign last.
TEST_F(CardTransferDecodingTest, AccountToCardReceiptsAreCutByPosition) {
    const std::string booked =
        "ct20|" + marked(kSaraRial + kOtherBankCard + "14030521" + "7001" + "1234567") + "|";
    const std::string values = "<" + kSaraRial + "><" + kOtherBankCard + "><1403/05/21><1,234,567><7001>";
    const std::string sms = "A " + values;
    using Receipt = BKAccountToCardReceipt;
    const std::vector<std::pair<std::string, BKDecoded<Receipt>>> cases = {
        {booked, Receipt{kSaraRial, kOtherBankCard, "1,234,567", "1403/05/21", "7001", sms, sms}},
        {booked + "-" + marked("2500000") + "|", Receipt{kSaraRial, kOtherBankCard, "1,234,567", "1403/05/21",
                                                         "7001", sms, "B " + values + "<2,500,000><->"}},
        // A sign and a marker: an empty balance.
        {booked + "+u|",
         Receipt{kSaraRial, kOtherBankCard, "1,234,567", "1403/05/21", "7001", sms, "B " + values + "<><+>"}},
        // Forty-one digits: no amount.
        {"ct20|" + marked(kSaraRial + kOtherBankCard + "14030521" + "7001") + "|",
         Receipt{kSaraRial, kOtherBankCard, "", "1403/05/21", "7001",
                 "A <" + kSaraRial + "><" + kOtherBankCard + "><1403/05/21><><7001>",
                 "A <" + kSaraRial + "><" + kOtherBankCard + "><1403/05/21><><7001>"}},
        {"ct21ct.card.unknown", BKReplyError::message("Unknown card")},
    };
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKTransferFromAccountToCardStepTwoService::create()->decode(ok(reply)), decoded) << reply;
    }
    for (const std::string& reply : {
             std::string("ct20||"),
             "ct20|" + marked(kSaraRial + kOtherBankCard + "14030521" + "700") + "|",
             booked + "|",
             booked + "+|",
         }) {
        EXPECT_EQ(BKTransferFromAccountToCardStepTwoService::create()->decode(ok(reply)),
                  BKDecoded<Receipt>(BKReplyError::badFormat()))
            << reply;
    }
}

// Four fields are a whole inquiry: the amount, the owner and both cards; a fifth is the duplicate marker,
// whose trace loses its first digit behind "p".
TEST_F(CardTransferDecodingTest, CardToCardInquiriesDecodeTheirFourFields) {
    const std::string head = "ct30|" + marked("1234567") + "|Nava Tehrani|" + marked(kCardToken) + "|" +
                             marked(kOtherBankCard) + "|";
    const auto inquiry = [](std::string owner, BKDuplicateMarker duplicate) {
        return BKCardToCardInquiry{
            BKAmount::fromDigits("1234567").value(), owner, kCardToken, kOtherBankCard, std::move(duplicate),
            "C <1,234,567><" + owner + ">"};
    };
    const std::vector<std::pair<std::string, BKDecoded<BKCardToCardInquiry>>> cases = {
        {head, inquiry("Nava Tehrani", {})},
        {head + "0|", inquiry("Nava Tehrani", {})},
        {head + "1" + markedWith('u', "0123") + "|", inquiry("Nava Tehrani", {true, "0123"})},
        {head + "1" + markedWith('p', "0123") + "|", inquiry("Nava Tehrani", {true, "123"})},
        {"ct30|" + marked("1234567") + "||" + marked(kCardToken) + "|" + marked(kOtherBankCard) + "|",
         inquiry("", {})},
        {"ct31ct.card.unknown", BKReplyError::message("Unknown card")},
    };
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKTransferCardtoCardStepOneService::create()->decode(ok(reply)), decoded) << reply;
    }
    EXPECT_EQ(BKTransferCardtoCardStepOneService::create()->decode(
                  ok("ct30|" + marked("5") + "|Nava|" + marked(kCardToken) + "|")),
              BKDecoded<BKCardToCardInquiry>(BKReplyError::badFormat()));
}

// The text takes the reply's texts and time as they are, the bank named by the destination's first six
// digits (none for a shorter card), the owner or "-", the grouped amount and the trace.
TEST_F(CardTransferDecodingTest, CardToCardReceiptsNameTheBankAndTheOwner) {
    const std::string reply =
        "ct40|From 5670|To 0017|1403/05/21 10:30|" + marked("1234567") + "|" + marked("7004") + "|-|";
    const auto receipt = [](std::string bank, std::string owner) {
        return BKCardToCardReceipt{"1403/05/21 10:30", "1,234,567", "7004", owner,
                                   "D <From 5670><><To 0017><" + bank + "><" + owner +
                                       "><1403/05/21 10:30><1,234,567><7004>"};
    };
    struct Case {
        std::string destCard;
        std::string owner;
        std::string reply;
        BKDecoded<BKCardToCardReceipt> decoded;
    };
    const std::vector<Case> cases = {
        {kOtherBankCard, "Nava Tehrani", reply, receipt("Other Bank", "Nava Tehrani")},
        {"6045553011122233", "Reza", reply, receipt("Own Bank", "Reza")},
        {kOtherBankCard, "", reply, receipt("Other Bank", "-")},
        {"99001", "Nava", reply, receipt("", "Nava")},
        {"", "Nava", reply, receipt("", "Nava")},
        {kOtherBankCard, "Nava", "ct41ct.card.unknown", BKReplyError::message("Unknown card")},
        {kOtherBankCard, "Nava", "ct40|a|b|c|" + marked("5") + "|" + marked("7004") + "|",
         BKReplyError::badFormat()},
    };
    for (const auto& c : cases) {
        auto command = BKTransferCardtoCardStepTwoService::create();
        command->setDestCard(c.destCard);
        command->setCardOwnerName(c.owner);
        EXPECT_EQ(command->decode(ok(c.reply)), c.decoded) << c.destCard << " " << c.reply;
    }
}

// The source card as the inquiry gave it, the destination, the amount, the second password, the CVV2,
// the date and the settlement text or "-".
TEST_F(CardTransferDecodingTest, CardToCardOrdersSendTheirSevenFields) {
    for (const auto& [settlement, last] :
         std::vector<std::pair<std::string, std::string>>{{"", "-"}, {"-", "-"}, {"INV-9", "INV-9"}}) {
        auto command = BKTransferCardtoCardStepTwoService::create();
        command->setSrcCard(kCardToken);
        command->setDestCard(kOtherBankCard);
        command->setAmount(BKAmount::fromDigits("500").value());
        command->setPin2("84625");
        command->setCvv2("382");
        command->setDate("0406");
        command->setSettlementID(settlement);
        EXPECT_EQ(command->requestFields(), (std::vector<std::string>{kCardToken, kOtherBankCard, "500",
                                                                      "84625", "382", "0406", last}));
    }
}

} // namespace
} // namespace card_transfer_decoding_test
