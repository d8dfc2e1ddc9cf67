// The local bank's handlers answering the client's own-account, card, IBAN and limit commands, worded by
// the shipped string tables.
#include "banking/BKGetTransferLimitService.h"
#include "core/model/Account.h"
#include "testing/ShippedStrings.h"
#include "tests/transfers/LocalBankTestSupport.h"
#include "transfers/BKPayaTransferStepOneBankService.h"
#include "transfers/BKSetTransferCeilingService.h"
#include "transfers/BKTransferCardtoCardStepOneService.h"
#include "transfers/BKTransferCardtoCardStepTwoService.h"
#include "transfers/BKTransferFromAccountToCardStepOneService.h"
#include "transfers/BKTransferFromAccountToCardStepTwoService.h"
#include "transfers/BKTransferPayaStepTwoService.h"
#include "transfers/BKTransferToMyAccountService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace local_bank_card_and_iban_transfers_test {
namespace {

// Account and card numbers come from the bank's shipped data set. The expected texts show the bank
// resolving account code "j1" to kSaraRial. Each test starts again from the loaded data, so
// kSaraRial starts every test at 125,000,000 Rial: 125,000,000 − 5,000,000 = 120,000,000 here, and
// 125,000,000 − 1,000 = 124,999,000 in the card-to-card test.
const std::string kSaraRial = "0100123456000";
const std::string kSaraSavings = "0200001001009";
const std::string kSaraCard = "6045551012345670";
const std::string kNavaCard = "9900110000000017";
// The IBAN is set without a country prefix; every text and delegate line below shows it as "IR"
// followed by these digits.
const std::string kNavaIban = "070900000000001234567890";

using TransferScreen = testing_support::RecordingDelegateOf<
    BKTransferToMyAccountServiceDelegate, BKTransferFromAccountToCardStepOneServiceDelegate,
    BKTransferFromAccountToCardStepTwoServiceDelegate, BKTransferCardtoCardStepOneServiceDelegate,
    BKTransferCardtoCardStepTwoServiceDelegate, BKPayaTransferStepOneBankServiceDelegate,
    BKTransferPayaStepTwoServiceDelegate, BKGetTransferLimitServiceDelegate,
    BKSetTransferCeilingServiceDelegate>;

// The fixture adds nothing to LocalBankTest. The recording screen implements every delegate these
// commands call, so one screen hears them all.
class LocalBankCardAndIbanTransfersTest : public LocalBankTest<TransferScreen> {};

// One step between own accounts, then an account-to-card transfer in two: each text carries the new
// balance, and the traces count on.
TEST_F(LocalBankCardAndIbanTransfersTest, OwnAccountAndAccountToCardTransfersAreBooked) {
    // exchange returns the sent command and what the screen heard. `.first` keeps the command so
    // its parsedMessage can be read. "j1" is an account code, yet the text names kSaraRial because
    // the bank resolves it.
    auto own = exchange([] {
                   auto command = BKTransferToMyAccountService::create();
                   command->setAccountPassword("7391");
                   command->setAccountNumber("j1");
                   command->setDestinationAccountNumber(kSaraSavings);
                   command->setAmount(BKAmount::fromDigits("5000000").value());
                   return command;
               }).first;
    // Trace 7001 is the first booking in this test. The new balance is the source's: 125,000,000 −
    // 5,000,000 = 120,000,000.
    EXPECT_EQ(own->parsedMessage(), "Transfer from account " + kSaraRial + " to account " + kSaraSavings +
                                        " on 1403/05/21: 5,000,000 Rial. Trace number: 7001. New balance: "
                                        "+120,000,000 Rial");
    // balanceOf reads the bank's in-memory data, which the handler changed. This checks the
    // booking itself, not only the wording.
    EXPECT_EQ(balanceOf(kSaraSavings), 5000000);

    // The step-one text names the local account whose code matches the reply's letter and digit.
    // This row links "j1" to kSaraRial so that "from account" can be filled in.
    auto row = context().insertNewObjectForEntityForName<Account>(Account::kEntityName);
    row->setAccountnumber(kSaraRial);
    row->setAccountcode("j1");
    // `asked` is the command, whose text is checked. `inquired` is the delegate line carrying the
    // reply's fields.
    const auto [asked, inquired] = exchange([] {
        auto command = BKTransferFromAccountToCardStepOneService::create();
        command->setAccountCode("j1");
        command->setDestinationCardNumber(kNavaCard);
        command->setAmount(BKAmount::fromDigits("500").value());
        return command;
    });
    // The delegate line splits the code "j1" into "j" and "1". "2" is the token-or-pin field, "NO"
    // means no repeat, and the trace is empty because nothing was booked yet.
    EXPECT_EQ(inquired,
              "transferFromAccountToCardStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccount"
              "NoAndPanAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace: j | 1 | " +
                  kSaraRial + " | " + kNavaCard + " | 500 | Nava Tehrani | 2 | NO | ");
    EXPECT_EQ(asked->parsedMessage(), "Transfer of 500 Rial from account " + kSaraRial + " to card " +
                                          kNavaCard + " of Nava Tehrani, waiting for your confirmation.");
    // Step two carries the owner name that step one returned. The bank's trace counter goes on
    // within the test to 7002. The balance becomes 120,000,000 − 500 = 119,999,500.
    auto toCard = exchange([] {
                      auto command = BKTransferFromAccountToCardStepTwoService::create();
                      command->setAccountPassword("7391");
                      command->setAccountCode("j1");
                      command->setDestinationAccountNumber(kSaraRial);
                      command->setDestinationCardNumber(kNavaCard);
                      command->setAmount(BKAmount::fromDigits("500").value());
                      command->setCardOwnerName("Nava Tehrani");
                      return command;
                  }).first;
    EXPECT_EQ(toCard->parsedMessage(), "Transfer from account " + kSaraRial + " to card " + kNavaCard +
                                           " on 1403/05/21: 500 Rial. Trace number: 7002. New balance: "
                                           "+119,999,500 Rial");
}

// The inquiry's number for the source card goes into the execution; the card's own number is refused.
TEST_F(LocalBankCardAndIbanTransfersTest, ACardToCardTransferCarriesTheInquirysSourceNumber) {
    const auto [asked, inquired] = exchange([] {
        auto command = BKTransferCardtoCardStepOneService::create();
        command->setSrcCardNumber(kSaraCard);
        command->setDestCardNumber(kNavaCard);
        command->setAmount(BKAmount::fromDigits("1000").value());
        return command;
    });
    // The bank answers the inquiry with this number in place of kSaraCard. The delegate line hands
    // it on for step two to send as the source.
    const std::string token = "9955000000000001";
    EXPECT_EQ(inquired, "transferCardToCardStepOneServiceSuccessWithSrcCardAndDestCardAndAmountAndDestination"
                        "AccountOwnerAndAllowDuplicateAndTrace: " +
                            token + " | " + kNavaCard + " | 1000 | Nava Tehrani | NO | ");
    EXPECT_EQ(asked->parsedMessage(), "Transfer of 1,000 Rial to the card of Nava Tehrani, waiting for your "
                                      "confirmation.");
    // exchange calls its factory twice, once for the bank's twin and once for the sent command.
    // `order` therefore returns a fresh factory for each source number.
    const auto order = [](const std::string& source) {
        return [source] {
            auto command = BKTransferCardtoCardStepTwoService::create();
            command->setSrcCard(source);
            command->setDestCard(kNavaCard);
            command->setAmount(BKAmount::fromDigits("1000").value());
            command->setPin2("84625");
            command->setCvv2("382");
            command->setDate("0506");
            command->setCardOwnerName("Nava Tehrani");
            return command;
        };
    };
    // `.second` is the delegate line. Sending the card's own number to step two is refused, and
    // nothing is booked.
    EXPECT_EQ(exchange(order(kSaraCard)).second,
              "transferCardToCardStepTwoServiceSuccessWithString: This card is not one of yours.");
    // The refusal booked nothing, so this booking gets trace 7001. The text shows the real
    // kSaraCard even though the token was sent. kSaraRial drops by 1,000 to 124,999,000.
    const auto booked = exchange(order(token)).first;
    EXPECT_EQ(booked->parsedMessage(),
              "Card-to-card transfer from " + kSaraCard + " to " + kNavaCard +
                  " (Daryan Bank, Nava Tehrani) on 1403/05/21 10:30: 1,000 Rial. Trace "
                  "number: 7001");
    EXPECT_EQ(balanceOf(kSaraRial), 124999000);
}

// An IBAN inquiry echoes the payment identifier; the order answers a six-digit trace. The limits list
// follows a new ceiling.
TEST_F(LocalBankCardAndIbanTransfersTest, AnIbanTransferAndTheLimitsGoThrough) {
    const auto [asked, inquired] = exchange([] {
        auto command = BKPayaTransferStepOneBankService::create();
        command->setAccountCode("j1");
        command->setSHEBACode(kNavaIban);
        command->setAmount(BKAmount::fromDigits("2000").value());
        command->setPaymentID("PAY-7");
        return command;
    });
    // The payment identifier "PAY-7" is echoed between the IBAN and the amount. The trace is empty
    // because this is not a repeat.
    EXPECT_EQ(inquired, "payaTransferStepOneBankServiceSuccessAndAccountNoAndShebaAndPaymentIdAndAmountAnd"
                        "DestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace: " +
                            kSaraRial + " | IR" + kNavaIban + " | PAY-7 | 2000 | Nava Tehrani | 2 | NO | ");
    EXPECT_EQ(asked->parsedMessage(), "Transfer of 2,000 Rial from account " + kSaraRial +
                                          " to Nava Tehrani (IR" + kNavaIban +
                                          "), waiting for your confirmation.");
    // The amount is given as grouped text "2,000" here, while step one used plain digits. Both
    // sides agree on 2,000 Rial.
    const auto ordered = exchange([] {
                             auto command = BKTransferPayaStepTwoService::create();
                             command->setAccountCode("j1");
                             command->setSHEBACode(kNavaIban);
                             command->setAmount(BKAmount::fromText("2,000").value());
                             command->setPaymentID("PAY-7");
                             command->setAccountPassword("7391");
                             return command;
                         }).first;
    // The bank's own handler answers the order with trace 7001.
    EXPECT_EQ(ordered->parsedMessage(),
              "Transfer to IR" + kNavaIban + " of 2,000 Rial was ordered. Trace number: 7001");

    // The ceiling is set through account code "k2". In the limits list, the kSaraSavings row then
    // shows 7000000 in its third and fourth fields, next to the 10000000 pair.
    EXPECT_EQ(exchange([] {
                  auto command = BKSetTransferCeilingService::create();
                  command->setAccountPassword("2846");
                  command->setAccountCode("k2");
                  command->setAmount(BKAmount::fromDigits("7000000").value());
                  command->setTransferType(2);
                  return command;
              }).second,
              "setTransferCeilingServiceSeccessWithString: The transfer ceiling was changed.");
    // Each account is one bracketed row: its number, six amounts and three empty fields, separated
    // by ";", with a ";" after each row.
    EXPECT_EQ(exchange([] { return BKGetTransferLimitService::create(); }).second,
              "getTransferLimitServiceSuccessInList: [[" + kSaraRial +
                  ";50000000;45000000;30000000;30000000;100000000;82500000;;;];[" + kSaraSavings +
                  ";10000000;10000000;7000000;7000000;0;0;;;];]");
}

// Every key these commands word and the bank's handlers send has a text in both tables, and the bank's
// card prefixes have their logos.
TEST_F(LocalBankCardAndIbanTransfersTest, EveryKeyIsInBothShippedTablesAndEveryPrefixHasItsLogo) {
    // The list holds text keys, the three card prefixes and two title keys. Each must map to a
    // non-empty text in both the Persian and the English table.
    const std::vector<std::string> keys = {"ct1.ok",
                                           "ct2.a",
                                           "ct2.a.bal",
                                           "ct3.a",
                                           "ct4.a",
                                           "ct.card.badnumber",
                                           "ct.card.unknown",
                                           "ct.card.credit",
                                           "ct.card.same",
                                           "ct.source.unknown",
                                           "ct.cvv2.wrong",
                                           "ct.expiry.wrong",
                                           "card.blocked",
                                           "reset.wrongcard",
                                           "tn6.a",
                                           "tn5.a.bal",
                                           "tn6.dest.badnumber",
                                           "tn6.dest.unknown",
                                           "gtl.none",
                                           "mtn.done",
                                           "mtn.badtype",
                                           "604555",
                                           "990011",
                                           "990022",
                                           "090.title",
                                           "099.title",
                                           "APPLICATION_UI_AMOUNT_MAX_TRN",
                                           "APPLICATION_UI_AMOUNT_AVALABLE_TRN",
                                           "APPLICATION_UI_AMOUNT_MAX_PAYA",
                                           "APPLICATION_UI_AMOUNT_AVAILABLE_PAYA",
                                           "APPLICATION_UI_AMOUNT_MAX_TRN_TOKEN",
                                           "APPLICATION_UI_AMOUNT_AVAILABL_TRN_TOKEN"};
    // Each literal converts to a std::string for the table lookup.
    for (const std::string language : {"fa", "en"}) {
        const auto table =
            testing_support::shippedStringTable(std::filesystem::path(ROVANTA_RESOURCES_DIR), language);
        for (const auto& key : keys) {
            const auto found = table.entries.find(key);
            // The failure message names the language and key that are missing or empty.
            EXPECT_TRUE(found != table.entries.end() && !found->second.empty()) << language << " " << key;
        }
    }
    // Each prefix also needs "<prefix>.png" in the resources directory.
    for (const std::string prefix : {"604555", "990011", "990022"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ROVANTA_RESOURCES_DIR) / (prefix + ".png")))
            << prefix;
    }
}

} // namespace
} // namespace local_bank_card_and_iban_transfers_test
