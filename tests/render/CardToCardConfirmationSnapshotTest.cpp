// The confirmation of a card-to-card transfer to another bank's card as the customer sees it, drawn with
// the real fonts in both languages: the summary with both banks' logos, the hidden second password and
// CVV2, and the expiry typed.
#include "core/BKUtility.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TableCells.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "transfers/BKCardToCardConfirmation.h"
#include "transfers/BKTransferCardToCardStepTwoViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <string>

namespace card_to_card_confirmation_snapshot_test {
namespace {

using Screen = BKTransferCardToCardStepTwoViewController;
using testing_support::RowField;
using testing_support::textFieldAt;
using testing_support::typeInto;

// The texts this screen shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKTransferCardToCardStepTwoViewController_Title", {"Confirm card transfer", "تأیید انتقال کارت"}},
    {"APPLICATION_UI_STEP1PART1", {"Check the transfer.", "مشخصات انتقال را بررسی کنید."}},
    {"APPLICATION_UI_CONFIRM_WITH_CARD_EXPIRY",
     {"Confirm the transfer with your card's second password, its CVV2 and its expiry date.",
      "انتقال را با رمز دوم، CVV2 و تاریخ انقضای کارت خود تأیید کنید."}},
    {"APPLICATION_UI_RECEIPTFROM", {"From", "از"}},
    {"APPLICATION_UI_RECEIPTTO", {"To", "به"}},
    {"APPLICATION_UI_CARDTYPE", {"card", "کارت"}},
    {"APPLICATION_UI_AMOUNT", {"Amount (rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_RECEIPTNAME", {"Card holder", "صاحب کارت"}},
    {"APPLICATION_UI_SECONDCARDPASSWORD", {"Second password", "رمز دوم"}},
    {"APPLICATION_UI_SETTLEMENTID", {"Settlement ID", "شناسه واریز"}},
    {"APPLICATION_UI_OPTIONAL", {"Optional", "اختیاری"}},
    {"APPLICATION_UI_EXPIREDATE", {"Month", "ماه"}},
    {"APPLICATION_UI_EXPIREYEAR", {"Year", "سال"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

class CardToCardConfirmationSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    CardToCardConfirmationSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}

    // The confirmation of a transfer to another bank's card, its entries typed.
    void showConfirmation();
};

TEST_P(CardToCardConfirmationSnapshotTest, AnotherBanksCard) {
    showConfirmation();
    expectScreenMatches("card_to_card_confirmation");
}

// At the phone's largest text size the card numbers shrink to the room their banks' logos leave.
TEST_P(CardToCardConfirmationSnapshotTest, AnotherBanksCardAtTheLargestFontSize) {
    BKUtility::sharedUtility().setFontSize(20);
    showConfirmation();
    expectScreenMatches("card_to_card_confirmation_largest_font");
}

void CardToCardConfirmationSnapshotTest::showConfirmation() {
    auto screen = std::dynamic_pointer_cast<Screen>(
        BKInstantiateLanguageScreen(BKCardToCardConfirmationScreen::kIdentifier));
    ASSERT_TRUE(screen);
    BKCardToCardConfirmation values;
    values.srcCard = "6045551012345670";
    values.srcCardToken = "9955000000000001";
    values.destCard = "9900110000000017";
    values.amount = BKAmount::fromDigits("2500000").value();
    values.DestinationCardOwner = english() ? "Nava Tehrani" : "نوا تهرانی";
    screen->setConfirmation(std::move(values));
    driver.showScreen(screen);
    typeInto(driver, textFieldAt(*screen, {Screen::kEntrySection, Screen::kSecondPasswordRow}), "84625");
    typeInto(driver, textFieldAt(*screen, {Screen::kEntrySection, Screen::kCvv2Row}), "382");
    typeInto(driver, textFieldAt(*screen, {Screen::kEntrySection, Screen::kExpiryRow}), "6");
    typeInto(driver, textFieldAt(*screen, {Screen::kEntrySection, Screen::kExpiryRow}, RowField::Second),
             "05");
    screen->view()->endEditing(true);
    driver.advance(1);
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, CardToCardConfirmationSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace card_to_card_confirmation_snapshot_test
