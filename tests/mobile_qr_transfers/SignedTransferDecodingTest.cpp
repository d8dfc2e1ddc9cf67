// The signed-transfer commands ("ps1", "ps2" and their multi-signatory twins "pl1", "pl2"), decoded from
// reply texts alone, and the fields and words they send.
#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep1Service.h"
#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep2Service.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep1Service.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Service.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace signed_transfer_decoding_test {
namespace {

// The destination fills the packed first field and the expected decoded inquiry; the source and
// the destination together begin every packed receipt record.
const std::string kSaraRial = "0100123456000";
const std::string kRezaRial = "0100987654002";

class SignedTransferDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        // Each argument is wrapped in angle brackets so the expected text shows which position got
        // which value. The table is passed as both arguments of writeTables. "ERR_BAD_FORMAT" maps
        // to "BAD".
        const Table table = {{"ps1.ok", "Send %1$@ to %2$@?"},
                             {"tn2.a.bal", "<%1$@><%2$@><%3$@><%4$@><%5$@>"},
                             {"tn20b", "<%1$@><%2$@><%3$@><%4$@><%5$@> B<%6$@><%7$@>"},
                             {"ps.signature.none", "Unsigned: see [0], [0]."},
                             {"604555.website", "https://bank.example"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }
};

// The decoded inquiry expected: letter "j", the code digit, destination, the amount read from
// grouped text, owner, flag "2", and the "ps1.ok" text filled with the grouped amount.
BKSignedTransferInquiry inquiry(std::string codeNo, const std::string& grouped) {
    return {"j",
            std::move(codeNo),
            kRezaRial,
            *BKAmount::fromText(grouped),
            "Reza Karimi",
            "2",
            "Send " + grouped + " to Reza Karimi?"};
}

// Field 0 is the type letter, then the code digit, the 13-digit destination and every further digit as
// the amount; the marker "p" drops the first unpacked digit. The owner and the flag come as they are.
TEST_F(SignedTransferDecodingTest, InquiriesCutTheirFirstFieldAfterTheLetter) {
    // Word "ps1", status "0" and key "ps1.ok", then the first field; the default rest supplies the
    // owner and flag.
    const auto reply = [](const std::string& field0, const std::string& rest = "|Reza Karimi|2|") {
        return "ps10ps1.ok|" + field0 + rest;
    };
    // 1 + 13 + 7 = 21 digits, an odd count; the assert confirms that packing this starts with the
    // marker.
    const std::string odd = "1" + kRezaRial + "1234567";
    ASSERT_EQ(marked(odd)[0], 'p');
    // An empty amount is allowed and an extra field after the flag is ignored. Thirteen digits
    // alone fail: the first is taken as the code, which leaves 12 for the destination. A missing
    // flag also fails.
    const std::vector<std::pair<std::string, BKDecoded<BKSignedTransferInquiry>>> cases = {
        {reply("j" + marked(odd)), inquiry("1", "1,234,567")},
        {reply("j" + marked("2" + kRezaRial + "123456789012")), inquiry("2", "123,456,789,012")},
        {reply("j" + marked("1" + kRezaRial)), inquiry("1", "")},
        {reply("j" + marked("1" + kRezaRial + "5"), "|Reza Karimi|2|extra|"), inquiry("1", "5")},
        {reply("j" + marked(kRezaRial)), BKReplyError::badFormat()},
        {reply("j"), BKReplyError::badFormat()},
        {reply("j" + marked("1" + kRezaRial + "5"), "|Reza Karimi|"), BKReplyError::badFormat()},
        {"ps11ps.signature.none", BKReplyError::message("Unsigned: see [0], [0].")},
    };
    for (const auto& [text, decoded] : cases) {
        // The decoded value is compared with the expected inquiry or error, and the reply text is
        // shown when they differ.
        EXPECT_EQ(BKDecodeSignedTransferInquiry(ok(text)), decoded) << text;
    }
}

// The SMS text follows "tn2.a.bal" in argument order; without a balance the full text equals it,
// and otherwise the balance part is appended.
BKSignedTransferReceipt receipt(std::string amount, std::string balanceText = "") {
    const std::string sms = "<" + kSaraRial + "><" + kRezaRial + "><1403/05/21><" + amount + "><7001>";
    return {kSaraRial,
            kRezaRial,
            "1403/05/21",
            "7001",
            amount,
            sms,
            balanceText.empty() ? sms : sms + balanceText};
}

// 13 + 13 + 8 + 4 digits come before the amount, so an amount of n digits packs 38 + n digits.
std::string booked(const std::string& amount) {
    return *test_bank::packMarkedDigitPairs(kSaraRial + kRezaRial + "14030521" + "7001" + amount);
}

// One field gives the SMS text; a second adds the balance with its sign last; the SMS text never names
// the balance.
TEST_F(SignedTransferDecodingTest, ReceiptsNameTheBalanceOnlyWhenASecondFieldCarriesIt) {
    // "+" with no digits gives an empty balance and the sign, and a trailing extra field is
    // ignored. An empty second field fails. A 3-digit trace leaves 37 digits, one short of the
    // fixed part, and fails.
    const std::vector<std::pair<std::string, BKDecoded<BKSignedTransferReceipt>>> cases = {
        {"ps20|" + booked("1234567") + "|", receipt("1,234,567")},
        {"ps20|" + booked("1234567") + "|-" + marked("120000000") + "|",
         receipt("1,234,567", " B<120,000,000><->")},
        {"ps20|" + booked("5") + "|+|x|", receipt("5", " B<><+>")},
        {"ps20|" + booked("") + "|", receipt("")},
        {"ps20|" + booked("5") + "||", BKReplyError::badFormat()},
        {"ps20|" + *test_bank::packMarkedDigitPairs(kSaraRial + kRezaRial + "14030521" + "700") + "|",
         BKReplyError::badFormat()},
        {"ps20||", BKReplyError::badFormat()},
    };
    for (const auto& [text, decoded] : cases) {
        EXPECT_EQ(BKDecodeSignedTransferReceipt(ok(text)), decoded) << text;
    }
}

// The inquiries and the executions send the amount's digits; the inquiry's type 1
// takes the word of the IBAN inquiry with the same fields, and a type without a word sends nothing.
TEST_F(SignedTransferDecodingTest, EachCommandSendsItsWordAndFields) {
    // The settlement ID is set but absent from the expected request.
    const auto fill1 = [](auto command) {
        command->setAccountNumber("j1");
        command->setDestinationAccountNumber(kRezaRial);
        command->setAmount(*BKAmount::fromDigits("1000"));
        command->setLanguage("3");
        command->setSettlementID("42");
        return std::static_pointer_cast<BKService>(command);
    };
    // Password, token and deposit ID are set, and none of them appears in the expected request.
    const auto fill2 = [](auto command) {
        command->setAccountPassword("7391");
        command->setTokenPassword("482916");
        command->setDepositID("42");
        command->setAccountCode("j1");
        command->setDestinationAccountNumber(kRezaRial);
        command->setAmount(*BKAmount::fromDigits("1234567"));
        command->setDestAccountOwner("Reza Karimi");
        return std::static_pointer_cast<BKService>(command);
    };
    // The trailing "|" shows that no field follows the language or the amount.
    const std::string inquiryFields = " j1 " + kRezaRial + " 1000 3|";
    const std::string orderFields = " j1 " + kRezaRial + " 1234567|";
    const std::vector<std::pair<std::shared_ptr<BKService>, std::string>> cases = {
        {fill1(BKDigitalSignatureFundTransferStep1Service::create()), "ps1" + inquiryFields},
        {fill1(BKDigitalSignatureFundTransferStep1Service::create(1)), "tn6" + inquiryFields},
        {fill1(BKDigaranEmzaDigitalStep1Service::create()), "pl1" + inquiryFields},
        {fill2(BKDigitalSignatureFundTransferStep2Service::create()), "ps2" + orderFields},
        {fill2(BKDigaranEmzaDigitalStep2Service::create()), "pl2" + orderFields},
    };
    for (const auto& [command, request] : cases) {
        // requestMessage builds the body; only as many characters after "msg=" as the expected
        // request holds are compared.
        command->requestMessage();
        const std::string& body = command->requestBody();
        const auto at = body.find("msg=");
        ASSERT_NE(at, std::string::npos) << body;
        EXPECT_EQ(body.substr(at + 4, request.size()), request) << command->className();
    }
    // Type 2 has no word: commandName is empty, the type is kept, and requestMessage leaves the
    // body empty.
    auto unnamed = BKDigitalSignatureFundTransferStep1Service::create(2);
    EXPECT_EQ(unnamed->commandName(), "");
    EXPECT_EQ(unnamed->transferType(), 2);
    unnamed->requestMessage();
    EXPECT_EQ(unnamed->requestBody(), "");
}

} // namespace
} // namespace signed_transfer_decoding_test
