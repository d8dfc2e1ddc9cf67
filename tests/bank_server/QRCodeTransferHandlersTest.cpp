/*
 * Drives the QR-code transfer words through one scripted exchange with the test bank and checks
 * that each answers like the ordinary transfer it mirrors. Each pair given to run is a request and
 * the answer expected for it, taken in order on one data set, so state carries from step to step.
 * The card inquiry's source number is used by the card order, and the four booked orders take
 * consecutive traces 7001 to 7004 while refusals take none. The closing balance check shows the
 * money left Sara's rial account.
 */
#include "testing/bank_server/DigitPacking.h"
#include "tests/bank_server/BankExchangeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace qr_code_transfer_handlers_test {
namespace {

using namespace test_bank;
using namespace bank_exchange;

// Sara's and Reza's rial accounts, Sara's own card, another bank's card and an IBAN from the
// shared data set; kDate is the day that receipts carry between the accounts and the trace.
const std::string kSaraRial = "0100123456000";
const std::string kRezaRial = "0100987654002";
const std::string kSaraCard = "6045551012345670";
const std::string kNavaCard = "9900110000000017";
const std::string kNavaIban = "070900000000001234567890";
const std::string kDate = "14030521";

class QRCodeTransferHandlersTest : public bank_exchange::BankExchangeTest {};

// Each QR transfer is the ordinary one under its own word with the payer's mobile number: the inquiries
// always carry the confirmation mode, the account-to-card inquiry's number leaves the card out, the
// card inquiry has no repeat marker; refusals keep their keys and the traces count on with the others.
TEST_F(QRCodeTransferHandlersTest, QRTransfersRunAsTheOrdinaryOnesUnderTheirOwnWords) {
    // The IBAN inquiry answers the destination in the form packDigitPairs gives, so the expected
    // text is built with it; the dereference takes for granted that the packing succeeds.
    const std::string packedNava = *packDigitPairs(kNavaIban);
    // The number the first card-to-card inquiry gives Sara's card; the cq4 order names its source
    // by this number instead of the card number.
    const std::string token = "9955000000000001";
    run({
        {kSara + "tq1 j1 " + kRezaRial + " 5000000 09121110001 -",
         "tq10tn1.ok|j" + m("1" + kRezaRial + "5000000") + "|Reza Karimi|2|0|"},
        {kReza + "tq1 j1 " + kSaraRial + " 100 09351110002 INV-1",
         "tq10tn1.ok|j" + m("1" + kSaraRial + "100") + "|Sara Ahmadi|0|"},
        {kSara + "tq1 j9 " + kRezaRial + " 1 09121110001 -", "tq11acc.unknown"},
        {kSara + "tq1 j1 " + kRezaRial + " 1 -", "rcvmsgincorrect"},
        {kSara + "cq1 j1 " + kNavaCard + " 500 09121110001 -",
         "cq10ct1.ok|j" + m("1" + kSaraRial + "500") + "|Nava Tehrani|2|0|"},
        {kSara + "cq1 j1 9900110000000018 500 09121110001 -", "cq11ct.card.badnumber"},
        {kSara + "tq2 7391 j1 " + kRezaRial + " 5000000 - 09121110001",
         "tq20|" + m(kSaraRial + kRezaRial + kDate + "7001" + "5000000") + "|+" + m("120000000") + "|"},
        {kSara + "tq2 7390 j1 " + kRezaRial + " 5000000 - 09121110001", "tq21acc.wrongpassword"},
        {kSara + "cq2 7391 j1 " + kSaraRial + " " + kNavaCard + " 500 - 09121110001",
         "cq20|" + m(kSaraRial + kNavaCard + kDate + "7002" + "500") + "|+" + m("119999500") + "|"},
        {kSara + "cq3 " + kSaraCard + " " + kNavaCard + " 500",
         "cq30|" + m("500") + "|Nava Tehrani|" + m(token) + "|" + m(kNavaCard) + "|"},
        {kSara + "cq3 " + kSaraCard + " " + kSaraCard + " 500", "cq31ct.card.same"},
        {kSara + "cq4 " + token + " " + kNavaCard + " 500 84625 382 0506 09121110001 -",
         "cq40|" + kSaraCard + "|" + kNavaCard + "|1403/05/21 10:30|" + m("500") + "|" + m("7003") + "|-|"},
        {kSara + "cq4 " + token + " " + kNavaCard + " 500 84626 382 0506 09121110001 -",
         "cq41reset.wrongcard"},
        {kSara + "tq6 j1 " + kNavaIban + " 500 - 09121110001",
         "tq60tn6.a|j1|" + m(kSaraRial) + "|" + packedNava + "|" + m("500") + "|Nava Tehrani|-|2|0|"},
        {kReza + "tq6 j1 520990000000009876543210 10 PAY-7 09351110002",
         "tq60tn6.a|j1|" + m(kRezaRial) + "|" + *packDigitPairs("520990000000009876543210") + "|" + m("10") +
             "|Parsa Nouri|PAY-7|0|"},
        {kSara + "tq6 j1 " + kNavaIban + " 0 - 09121110001", "tq61tn.amount.bad"},
        {kSara + "tq5 j1 " + kNavaIban + " 500 - 482916 09121110001",
         "tq50|" + m(kNavaIban + "007004" + "500") + "|"},
        {kSara + "tq5 j1 " + kNavaIban + " 500 - 482917 09121110001", "tq51tn.token.wrong"},
    });
    // Four orders were booked from this account: 125000000 − 5000000 − 500 − 500 − 500 =
    // 119998500, with the card order debiting the account behind Sara's card.
    EXPECT_EQ(data.findAccount(kSaraRial)->balance, 119998500);
}

} // namespace
} // namespace qr_code_transfer_handlers_test
