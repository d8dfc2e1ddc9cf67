// How the transfer receipt shows, names and saves each kind of number, and words its amount and time.
#include "banking/BKTransferReceiptRows.h"
#include "platform/view/ViewTreeDump.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace transfer_receipt_rows_test {
namespace {

struct KindCase {
    int kind;
    const char* number;
    const char* shown;
    std::optional<std::string> logo;
    std::optional<std::string> saved;
};

// A card of the bank typed in Persian digits, two bytes each.
constexpr const char* kPersianCard =
    "\u06F6\u06F0\u06F4\u06F5\u06F5\u06F5\u06F1\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F0";

// An account typed in Persian digits: its last four are characters, not bytes.
constexpr const char* kPersianAccount =
    "\u06F0\u06F1\u06F0\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F0\u06F0\u06F0";

// Full-length numbers of each kind, then numbers too short for their kind: each shows, names and
// saves what it has and nothing past its end. A masked number reads left to right in a Persian line too
// ("<ltr>" and "</ltr>" name the marks of its run).
const KindCase kKindCases[] = {
    {0, "6045551012345670", "<ltr>************ 5670</ltr>", "604555.png", "6045551012345670"},
    {0, "6219861234567890", "<ltr>************ 7890</ltr>", "621986.png", "6219861234567890"},
    {0, "6037991234567890123", "<ltr>************ 0123</ltr>", "603799.png", "6037991234567890123"},
    {0, kPersianCard, "<ltr>************ \u06F5\u06F6\u06F7\u06F0</ltr>", "604555.png", kPersianCard},
    {1, "0100123456000", "<ltr>********* 6000</ltr>", "604555.png", "0100123456000"},
    {1, kPersianAccount, "<ltr>********* \u06F6\u06F0\u06F0\u06F0</ltr>", "604555.png", kPersianAccount},
    {2, "IR120170000000001234567890", "IR12 0170 0000 0000 1234 5678 90", std::nullopt,
     "1201 7000 0000 0012 3456 7890"},
    {3, "1234567890123", "<ltr>********* 0123</ltr>", "604555.png", "1234 5678 9012 3"},
    {7, "0100123456000", "0100123456000", std::nullopt, std::nullopt},
    {0, "60455510123456", "<ltr>************ 3456</ltr>", "604555.png", "60455510123456"},
    {0, "6045", "<ltr>************ 6045</ltr>", std::nullopt, "6045"}, // no whole issuer, no logo
    {0, "604", "<ltr>************ 604</ltr>", std::nullopt, "604"},
    {0, "", "<ltr>************ </ltr>", std::nullopt, ""},
    {1, "010012345", "<ltr>********* </ltr>", "604555.png", "010012345"},
    {1, "01001234560", "<ltr>********* 60</ltr>", "604555.png", "01001234560"},
    {3, "12", "<ltr>********* </ltr>", "604555.png", "12"},
    {2, "I", "I", std::nullopt, ""},
    {2, "IR", "IR", std::nullopt, ""},
};

TEST(TransferReceiptRowsTest, EachKindIsMaskedLogoedAndSavedInItsOwnWay) {
    for (const auto& c : kKindCases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.number);
        EXPECT_EQ(platform::dumpText(BKTransferNumberShown(c.kind, c.number)), c.shown);
        EXPECT_EQ(BKTransferLogoName(c.kind, c.number), c.logo);
        EXPECT_EQ(BKTransferSavedNumber(c.kind, c.number), c.saved);
    }
    EXPECT_EQ(BKTransferKindNameKey(0), "APPLICATION_UI_CARDTYPE");
    EXPECT_EQ(BKTransferKindNameKey(1), "APPLICATION_UI_ACCOUNTTYPE");
    EXPECT_EQ(BKTransferKindNameKey(2), "APPLICATION_UI_SHEBATYPE");
    EXPECT_EQ(BKTransferKindNameKey(3), "APPLICATION_UI_TASHILATTYPE");
    EXPECT_FALSE(BKTransferKindNameKey(-1));
    EXPECT_FALSE(BKTransferKindNameKey(4));
}

struct AmountCase {
    int sourceKind;
    const char* source;
    const char* amount;
    const char* caption;
    const char* shown;
};

const AmountCase kAmountCases[] = {
    // A rial account regroups digits alone.
    {1, "0100123456000", "1250000", "APPLICATION_UI_AMOUNT", "1,250,000"},
    {1, "0100123456000", "1,250,000", "APPLICATION_UI_AMOUNT", "1,250,000"},
    // Worded with its unit, it stands under a caption that names none.
    {1, "0100123456000", "2,500,000 Rial", "APPLICATION_UI_AMOUNT2", "2,500,000 Rial"},
    {0, "6045551012300670", "2,500,000 \u0631\u06CC\u0627\u0644", "APPLICATION_UI_AMOUNT2",
     "2,500,000 \u0631\u06CC\u0627\u0644"},
    {1, "0100123456000", "", "APPLICATION_UI_AMOUNT", ""},
    // Characters 11 and 12 name the currency: "01" is not rial.
    {1, "0200001001019", "1250000", "APPLICATION_UI_AMOUNT2", "1250000"},
    // A card never regroups, whatever its digits 11 and 12.
    {0, "6045551012300670", "1250000", "APPLICATION_UI_AMOUNT", "1250000"},
    {2, "IR120170000000001234567890", "1250000", "APPLICATION_UI_AMOUNT", "1250000"},
    // An account number too short to hold its currency code leaves the amount as it is.
    {1, "01001234560", "1250000", "APPLICATION_UI_AMOUNT", "1250000"},
    {1, "", "1250000", "APPLICATION_UI_AMOUNT", "1250000"},
};

TEST(TransferReceiptRowsTest, OnlyARialAccountRegroupsAnAmountOfDigits) {
    for (const auto& c : kAmountCases) {
        SCOPED_TRACE(std::string(c.source) + " " + c.amount);
        const auto row = BKTransferReceiptAmount(c.sourceKind, c.source, c.amount);
        EXPECT_EQ(row.captionKey, c.caption);
        EXPECT_EQ(row.value, c.shown);
    }
}

TEST(TransferReceiptRowsTest, TheTimeIsThePersianDateWrittenAsTheBankWritesItsDates) {
    // 2025-03-20 09:09 and 2026-03-01 12:00 UTC; the tests run in UTC.
    EXPECT_EQ(BKTransferReceiptTimeOf(platform::Date{1'742'461'740}), "1404/01/01 09:09");
    EXPECT_EQ(BKTransferReceiptTimeOf(platform::Date{1'772'366'400}), "1404/12/11 12:00");
}

} // namespace
} // namespace transfer_receipt_rows_test
