// Sara's signed transfers through the local bank's own handlers and the shipped English tables: what the
// bank packs is what the commands unpack, with and without the balance field.
#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep2Service.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep1Service.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Service.h"
#include "tests/transfers/LocalBankTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace local_bank_signed_transfer_test {
namespace {

// The expected receipts and texts below are built from these four numbers, so each must equal the
// number the bank reports back for the account code or destination used in the step that names it.
const std::string kSaraRial = "0100123456000";
const std::string kSaraDollar = "0100123458012";
const std::string kRezaRial = "0100987654002";
const std::string kRezaDollar = "0100987656014";

using Screen = testing_support::RecordingDelegateOf<BKDigitalSignatureFundTransferStep1ServiceDelegate,
                                                    BKDigitalSignatureFundTransferStep2ServiceDelegate,
                                                    BKDigaranEmzaDigitalStep2ServiceDelegate>;
using LocalBankSignedTransferTest = LocalBankTest<Screen>;

// This returns a factory lambda rather than a command, because `exchange` takes a callable that
// builds the command. The arguments are captured by copy, so the lambda can outlive the call.
// Every order names the same owner, so only the code, destination and amount change between steps.
template <class Command> auto order(std::string code, std::string destination, std::string amount) {
    return [=] {
        auto command = Command::create();
        command->setAccountCode(code);
        command->setDestinationAccountNumber(destination);
        // Amounts go in as bare digits and come back in the texts with thousands separators, for
        // example 2500000 as 2,500,000 and 5 as 5.
        command->setAmount(*BKAmount::fromDigits(amount));
        command->setDestAccountOwner("Reza Karimi");
        return command;
    };
}

TEST_F(LocalBankSignedTransferTest, SaraSignsTransfersToReza) {
    const auto [asked, inquired] = exchange([] {
        auto command = BKDigitalSignatureFundTransferStep1Service::create();
        command->setAccountNumber("j1");
        command->setDestinationAccountNumber(kRezaRial);
        command->setAmount(*BKAmount::fromDigits("2500000"));
        command->setLanguage("3");
        return command;
    });
    // The account code sent as one string comes back split into its letter and its remainder ("j |
    // 1"). The destination, the formatted amount and the owner follow, and the last field is
    // passed on as the reply carried it.
    EXPECT_EQ(inquired,
              "digitalSignatureFundTransferStep1SuccessWithAccountCodeAndAccountCodeNoAndAccountNoAnd"
              "AmountAndDestinationAccountOwnerAndTokenOrPin: j | 1 | " +
                  kRezaRial + " | 2,500,000 | Reza Karimi | 2");
    EXPECT_EQ(asked->parsedMessage(),
              "Transfer of 2,500,000 to the account of Reza Karimi, waiting for your signature.");

    // The order repeats the inquiry's code, destination and amount, so the receipt and the balance
    // check refer to the same transfer.
    const auto [booked, receipt] =
        exchange(order<BKDigitalSignatureFundTransferStep2Service>("j1", kRezaRial, "2500000"));
    const std::string sms = "Transfer from account " + kSaraRial + " to account " + kRezaRial +
                            " on 1403/05/21: 2,500,000. Trace number: 7001";
    EXPECT_EQ(receipt,
              "digitalSignatureFundTransferStep2SuccessNShareFromSourceToDestionationWithOwnerNameAnd"
              "AmountInTimeWithTraceNoAndSMSContent: " +
                  kSaraRial + " | " + kRezaRial + " | Reza Karimi | 2,500,000 | 1403/05/21 | 7001 | " + sms);
    // With a balance field, the screen's text is the SMS text with the new balance appended. The
    // receipt callback carries only the SMS text.
    EXPECT_EQ(booked->parsedMessage(), sms + ". New balance: 122,500,000+");

    // The dollar account has a held part: no balance field, so the text is the SMS text.
    const auto [held, heldReceipt] =
        exchange(order<BKDigaranEmzaDigitalStep2Service>("j3", kRezaDollar, "5"));
    EXPECT_EQ(held->parsedMessage(), "Transfer from account " + kSaraDollar + " to account " + kRezaDollar +
                                         " on 1403/05/21: 5. Trace number: 7002");

    // An account code without a registered signature gets a plain server text. It arrives through
    // the WithString callback instead of the receipt callback.
    const auto [refused, text] =
        exchange(order<BKDigitalSignatureFundTransferStep2Service>("k2", kRezaRial, "5"));
    EXPECT_EQ(
        text,
        "digitalSignatureFundTransferStep2SuccessWithString: This account has no digital signature. "
        "Register one at https://www.rovanta.example; the steps are at https://www.rovanta.example too.");
    // Only the first order moved the rial balance. The held-account order debits another account
    // and the refused one changes nothing, so the balance still equals the figure in the first
    // receipt.
    EXPECT_EQ(balanceOf(kSaraRial), 122500000);
}

} // namespace
} // namespace local_bank_signed_transfer_test
