// The insurance premium receipt as the payment form pushes it: its rows (the masked account, the time
// of an unset date), its header, and its two actions (a picture of the screen, the payment's text).
#include "tests/ui/ScreenTestSupport.h"

#include "cheques_loans_insurance/BKInsurancePayoutReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/TextDirection.h"
#include "platform/render/JpegCodec.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/RecordingShareSheets.h"
#include "ui/BKTextFieldCell.h"
#include "ui/VXButton.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace insurance_receipt_test {
namespace {

using Receipt = BKInsurancePayoutReceiptTableViewController;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Fixture that builds the receipt from the English storyboard, pushes it above a probe root
// screen, and reads back its rows and footer tiles; the recording share sheets and composers
// capture what the two footer actions present.
class InsuranceReceiptTest : public ScreenTest {
protected:
    // Sets every field the receipt shows before pushing it, because the rows are read from these
    // values once the screen appears. The time defaults to a fixed Persian date; std::nullopt
    // leaves it unset so the screen supplies the current time.
    std::shared_ptr<Receipt> push(std::optional<std::string> time = "1403/05/21") {
        auto receipt = std::dynamic_pointer_cast<Receipt>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier("insurancePayoutReceiptTableViewController"));
        // An EXPECT rather than an ASSERT because ASSERT cannot return a value here; the null is
        // returned so each caller stops on its own ASSERT_TRUE.
        EXPECT_TRUE(receipt);
        if (!receipt)
            return receipt;
        receipt->setSource("0100123451234");
        receipt->setInsuranceName("Car, third party");
        receipt->setInsuranceId("98765");
        receipt->setAmount("1250000");
        receipt->setTime(std::move(time));
        receipt->setTraceNo("5001");
        receipt->setSmsContent("Insurance premium paid.\nTrace number: 5001");
        // The root is shown first so the receipt lands on a navigation stack; the cancel check
        // later expects to return to this root.
        driver.showScreen(root);
        driver.rootNavigationController()->pushViewController(receipt, false);
        // One tick lets the unanimated push finish and the table load.
        driver.advance(1);
        return receipt;
    }

    // Lists each row of section 0 as label and value, in order; a row whose cell is not a
    // BKTextFieldCell reads as "<no cell>" with an empty value, so a wrong cell type fails the
    // comparison instead of crashing.
    static Rows rows(Receipt& receipt) {
        Rows out;
        auto table = receipt.tableView();
        // Layout comes first so a cell exists for each row before cellForRowAtIndexPath is asked.
        table->layoutIfNeeded();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, row}));
            out.emplace_back(cell ? cell->customTextLabel()->text() : "<no cell>",
                             cell ? cell->textValue()->text() : "");
        }
        return out;
    }

    // Keeps only the VXButton subviews of section 0's footer, in subview order; a missing footer
    // gives an empty list.
    static std::vector<std::shared_ptr<VXButton>> tiles(Receipt& receipt) {
        std::vector<std::shared_ptr<VXButton>> out;
        auto table = receipt.tableView();
        table->layoutIfNeeded();
        if (const auto footer = table->footerViewForSection(0))
            for (const auto& subview : footer->subviews())
                if (auto tile = std::dynamic_pointer_cast<VXButton>(subview))
                    out.push_back(tile);
        return out;
    }

    std::shared_ptr<ProbeTableScreen> root = platform::ViewController::make<ProbeTableScreen>();
    testing_support::RecordingShareSheets sheets;
    testing_support::RecordingMessageComposers composers;
};

TEST_F(InsuranceReceiptTest, TheRowsMaskTheAccountAndGroupTheAmountUnderOurBanksHeader) {
    auto receipt = push();
    ASSERT_TRUE(receipt);
    // The account keeps only its last four digits ("0100123451234" becomes "********* 1234")
    // inside a left-to-right run, and "1250000" is grouped as "1,250,000".
    EXPECT_EQ(rows(*receipt),
              (Rows{{"From", platform::leftToRightRun("********* 1234")},
                    {BKLocalizedString("APPLICATION_UI_RECEIPTTO"), "Insurance: Car, third party"},
                    {"Insurance ID", "98765"},
                    {BKLocalizedString("APPLICATION_UI_AMOUNT"), "1,250,000"},
                    {BKLocalizedString("APPLICATION_UI_RECEIPTTRACE"), "5001"},
                    {BKLocalizedString("APPLICATION_UI_RECEIPTTIME"), "1403/05/21"}}));
    const auto header = receipt->tableView()->headerViewForSection(0);
    ASSERT_TRUE(header && !header->subviews().empty());
    const auto label = std::dynamic_pointer_cast<platform::Label>(header->subviews()[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Receipt of an insurance premium paid at Rovanta Bank");
    // Share and SMS, nothing of its own: where the outer two of three tiles stand.
    const auto footerTiles = tiles(*receipt);
    // Index 0 is the share tile and index 1 the SMS tile, the order the action test taps them in.
    ASSERT_EQ(footerTiles.size(), 2u);
    const double width = receipt->tableView()->footerViewForSection(0)->frame().width();
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // For a footer 320 wide this puts tile 0's centre at 64 and tile 1's at 256.
        EXPECT_DOUBLE_EQ(footerTiles[i]->frame().midX(), width * (i == 0 ? 0.2 : 0.8));
        EXPECT_DOUBLE_EQ(footerTiles[i]->frame().midY(), 80);
        EXPECT_EQ(footerTiles[i]->tag(), 1);
    }

    // The left bar item dismisses the receipt; after one tick the probe root is visible again.
    auto cancel = receipt->navigationItem().leftBarButtonItem();
    ASSERT_TRUE(cancel);
    cancel->performAction();
    driver.advance(1);
    EXPECT_EQ(driver.visibleScreen(), root);
}

// Tests run in UTC: the Persian day and the hour and minute, none padded.
TEST_F(InsuranceReceiptTest, AnUnsetTimeIsNowInThePersianCalendar) {
    env.clock().setWallDate(platform::Date{1'742'461'740}); // 2025-03-20 09:09 UTC
    auto receipt = push(std::nullopt);
    ASSERT_TRUE(receipt);
    // at() throws instead of reading past the end if the table has fewer rows than kTimeRow.
    EXPECT_EQ(rows(*receipt).at(Receipt::kTimeRow).second, "1404/01/01 09:09");
}

// The picture is the whole view at the screen's scale, in a sheet of the bar's colour; the composer
// carries the payment's text; with the silent setting neither action plays the tap sound.
TEST_F(InsuranceReceiptTest, ShareSendsAPictureOfTheViewAndSmsThePaymentTextSilentlyWhenAsked) {
    // Runs the whole flow with the shared silent setting off, then on; sounds are counted from a
    // snapshot taken before each pass so the first pass's sounds do not count in the second.
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent);
        BKUtility::sharedUtility().setSilent(silent);
        const auto soundsBefore = env.sounds().played().size();
        auto receipt = push();
        ASSERT_TRUE(receipt);
        tiles(*receipt).at(0)->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
        driver.advance(1);
        auto sheet = sheets.last();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->view()->tintColor(), BKUtility::sharedUtility().NavigationBarBarTintColor());
        ASSERT_EQ(sheet->activityItems().size(), 1u);
        const auto picture = platform::decodeJPEG(sheet->activityItems()[0].jpegData);
        ASSERT_TRUE(picture);
        const double scale = platform::DeviceProfile::current().screenScale;
        // Pixel size is the view's bounds times the screen scale, truncated: a 375-point width at
        // scale 2 gives 750.
        EXPECT_EQ(picture->width, static_cast<int>(receipt->view()->bounds().width() * scale));
        EXPECT_EQ(picture->height, static_cast<int>(receipt->view()->bounds().height() * scale));
        // The sheet is closed before the SMS tile is tapped, so only one presentation is open at a
        // time.
        sheets.cancel();
        driver.advance(1);

        tiles(*receipt).at(1)->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
        driver.advance(1);
        auto composer = composers.last();
        ASSERT_TRUE(composer);
        EXPECT_EQ(composer->body(), "Insurance premium paid.\nTrace number: 5001");
        // Finishing with Sent must close only the composer, leaving the receipt on top.
        composers.finish(platform::MessageComposeResult::Sent);
        driver.advance(1);
        EXPECT_EQ(driver.rootNavigationController()->topViewController(), receipt);
        // One tap sound per action when not silent gives 2; silent gives none.
        EXPECT_EQ(env.sounds().played().size() - soundsBefore, silent ? 0u : 2u);
    }
}

} // namespace
} // namespace insurance_receipt_test
