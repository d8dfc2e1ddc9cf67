// The special payment receipt as the confirmation pushes it: its rows and header, and its two actions
// (share a picture of it, send its text) on a phone and on a tablet.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "payments/BKSpecialPaymentReceiptViewController.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/TextDirection.h"
#include "platform/media/Image.h"
#include "platform/render/JpegCodec.h"
#include "platform/services/ActivityTypes.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/PopoverController.h"
#include "platform/view/PopoverView.h"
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

namespace special_payment_receipt_test {
namespace {

using Receipt = BKSpecialPaymentReceiptViewController;
using Rows = std::vector<std::pair<std::string, std::string>>;
using platform::MessageComposeResult;
using platform::Rect;

// Every field but the card number and bank name is a fixed literal, and the tests below expect
// these same literals back in the rows and in the composer's body, so a change here needs the
// matching expected values changed too.
BKSpecialPaymentReceipt paidWith(std::string cardNo, std::string bankName) {
    BKSpecialPaymentReceipt values;
    values.amount = "1,250,000";
    values.date = "1403/05/07";
    values.trace = "771234";
    values.serviceId = "1234567890";
    values.settlementId = "9876543210";
    values.paymentPin = "8877665544332211";
    values.cardNo = std::move(cardNo);
    values.bankName = std::move(bankName);
    values.smsContent = "Special payment of 1,250,000 Rial.\nTrace: 771234";
    values.orgName = "City Water";
    return values;
}

// Wraps the device profile in environment options, so the fixture's constructor can hand a phone
// or a tablet to ScreenTest from its initializer list.
testing_support::TestEnvironment::Options on(platform::DeviceProfile device) {
    testing_support::TestEnvironment::Options options;
    options.device = std::move(device);
    return options;
}

// An English customer; the receipt is pushed over a root screen as the confirmation pushes it.
class SpecialPaymentReceiptTest : public ScreenTest {
protected:
    // Defaults to a phone; the tablet fixture below passes a tablet profile through this
    // constructor.
    explicit SpecialPaymentReceiptTest(platform::DeviceProfile device = platform::DeviceProfile::phone())
        : ScreenTest(on(std::move(device))) {}

    // Builds the receipt from the English storyboard by its identifier. If the built screen is not
    // a Receipt, EXPECT_TRUE records the failure and a null pointer is returned, so each caller's
    // ASSERT_TRUE ends the test instead of dereferencing null.
    std::shared_ptr<Receipt> push(BKSpecialPaymentReceipt values) {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(BKSpecialPaymentReceiptScreen::kIdentifier);
        auto receipt = std::dynamic_pointer_cast<Receipt>(made);
        EXPECT_TRUE(receipt);
        if (!receipt)
            return receipt;
        // The confirmation knows the receipt only by its role.
        std::dynamic_pointer_cast<BKSpecialPaymentReceiptScreen>(made)->setReceipt(std::move(values));
        // The root must be on screen first, so that the receipt is pushed onto the root's
        // navigation stack rather than standing alone.
        driver.showScreen(root);
        // Pushed without animation; the single advance after it is all the tests wait before they
        // read the table.
        driver.rootNavigationController()->pushViewController(receipt, false);
        driver.advance(1);
        return receipt;
    }

    // Lays the table out first so section 0's cells exist, then reads each row as a (label, value)
    // pair. A row whose cell is not a BKTextFieldCell becomes ("<no cell>", ""), so a wrong cell
    // type fails the comparison with a readable row instead of crashing.
    static Rows rows(Receipt& receipt) {
        Rows out;
        auto table = receipt.tableView();
        table->layoutIfNeeded();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, row}));
            out.emplace_back(cell ? cell->customTextLabel()->text() : "<no cell>",
                             cell ? cell->textValue()->text() : "");
        }
        return out;
    }

    // Reads only the header's first subview. A missing header, an empty header or a first subview
    // that is not a Label gives a placeholder string, so the EXPECT_EQ that follows fails with a
    // readable value.
    static std::string headerText(Receipt& receipt) {
        const auto header = receipt.tableView()->headerViewForSection(0);
        if (!header || header->subviews().empty())
            return "<no header>";
        const auto label = std::dynamic_pointer_cast<platform::Label>(header->subviews()[0]);
        return label ? label->text() : "<no label>";
    }

    // The footer's tiles, in the order they stand.
    static std::vector<std::shared_ptr<VXButton>> tiles(Receipt& receipt) {
        // Subviews that are not VXButtons are skipped, and a missing footer gives an empty vector;
        // callers use .at() or size checks so that an empty result fails instead of indexing past
        // the end.
        std::vector<std::shared_ptr<VXButton>> out;
        auto table = receipt.tableView();
        table->layoutIfNeeded();
        if (const auto footer = table->footerViewForSection(0))
            for (const auto& subview : footer->subviews())
                if (auto tile = std::dynamic_pointer_cast<VXButton>(subview))
                    out.push_back(tile);
        return out;
    }

    // The table screen the receipt is pushed over in each test.
    std::shared_ptr<ProbeTableScreen> root = platform::ViewController::make<ProbeTableScreen>();
    // The tests read the newest sheet or composer from these recorders with last(), and end them
    // with cancel() or finish().
    testing_support::RecordingShareSheets sheets;
    testing_support::RecordingMessageComposers composers;
};

// The same checks on a tablet profile; only the device passed to the base constructor differs.
class TabletSpecialPaymentReceiptTest : public SpecialPaymentReceiptTest {
protected:
    TabletSpecialPaymentReceiptTest() : SpecialPaymentReceiptTest(platform::DeviceProfile::tablet()) {}
};

// The card field is the issuer's six digits and the last four: only the last four are shown, and only
// the row of the issuing bank names it; the header always names ours.
TEST_F(SpecialPaymentReceiptTest, TheRowsMaskTheCardAndTheHeaderNamesOurOwnBank) {
    // shownCard is the masked text the card row should show before it is wrapped as a
    // left-to-right run. The part after the six issuer digits is kept: "6045551234" shows "1234",
    // "60379943" shows "43", and "603799" or "" show nothing after the stars and the blank.
    const struct {
        const char* cardNo;
        const char* bankName;
        const char* shownCard;
    } cases[] = {
        {"6045551234", "Rovanta Bank", "************ 1234"},
        {"6037994321", "Sample Bank", "************ 4321"},
        // Shorter fields (never from a whole reply) show what they have after the issuer.
        {"60379943", "Sample Bank", "************ 43"},
        {"603799", "Sample Bank", "************ "},
        {"", "", "************ "},
    };
    // Each case pushes a fresh receipt over the same root; the trace names the card so a failing
    // case can be told apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardNo);
        auto receipt = push(paidWith(c.cardNo, c.bankName));
        ASSERT_TRUE(receipt);
        // The nine rows in this exact order: amount, date, trace, service id, settlement id,
        // organisation, payment pin, card and issuing bank. The card value is wrapped by
        // leftToRightRun, and the bank row carries the case's own bank name, empty in the last
        // case.
        EXPECT_EQ(rows(*receipt), (Rows{{BKLocalizedString("APPLICATION_UI_AMOUNT"), "1,250,000"},
                                        {BKLocalizedString("APPLICATION_UI_DATE"), "1403/05/07"},
                                        {BKLocalizedString("APPLICATION_UI_RECEIPTTRACE"), "771234"},
                                        {BKLocalizedString("APPLICATION_UI_SERVICEID"), "1234567890"},
                                        {BKLocalizedString("APPLICATION_UI_SETTLEMENTID"), "9876543210"},
                                        {BKLocalizedString("APPLICATION_UI_ORG_NAME"), "City Water"},
                                        {BKLocalizedString("APPLICATION_UI_PAYMENTPIN"), "8877665544332211"},
                                        {BKLocalizedString("APPLICATION_UI_CARDNUMBER"),
                                         platform::leftToRightRun(c.shownCard)},
                                        {BKLocalizedString("APPLICATION_UI_ISSUERBANK"), c.bankName}}));
        // The header is formatted with the localized "604555" for every case, whatever the case's
        // card or bank, so the header does not follow the bank of the card paid with.
        EXPECT_EQ(headerText(*receipt),
                  platform::formatTemplate(BKLocalizedString("APPLICATION_UI_RECEIPTDESC_SPECIALPAYMENT"),
                                           {BKLocalizedString("604555")}));
        // The receipt has its rows only in section 0.
        EXPECT_EQ(receipt->tableView()->numberOfRowsInSection(1), 0);
    }
}

// Rows of 40 under a header of 50 in up to six lines; every value shrinks to stay whole; two
// tiles at a quarter and three quarters of the width, 10 above the footer's bottom edge, whose titles
// can be scrolled into sight.
TEST_F(SpecialPaymentReceiptTest, TheLayoutOfRowsHeaderAndTwoTiles) {
    auto receipt = push(paidWith("6045551234", "Rovanta Bank"));
    ASSERT_TRUE(receipt);
    auto table = receipt->tableView();
    table->layoutIfNeeded();
    // Rows are 40 high on a phone; the tablet test expects 80.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 40);
    EXPECT_EQ(table->rectForHeaderInSection(0).height(), 50);
    EXPECT_EQ(table->rectForFooterInSection(0).height(), 95);
    const auto header = table->headerViewForSection(0);
    ASSERT_TRUE(header && !header->subviews().empty());
    const auto label = std::dynamic_pointer_cast<platform::Label>(header->subviews()[0]);
    ASSERT_TRUE(label);
    // The label runs from 10 down to 50, so it ends at the header's bottom edge and leaves 10
    // above it.
    EXPECT_EQ(label->frame().minY(), 10);
    EXPECT_EQ(label->frame().maxY(), 50);
    EXPECT_EQ(label->numberOfLines(), 6);
    // kRowCount is the receipt's own row count, so this loop checks every row's value, not only
    // the rows shown on screen.
    for (int row = 0; row < Receipt::kRowCount; ++row) {
        auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, row}));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->textValue()->adjustsFontSizeToFitWidth()) << row;
    }

    // The tile centres are taken from the view's bounds, so these checks hold for any phone width.
    const double width = receipt->view()->bounds().width();
    const auto footerTiles = tiles(*receipt);
    ASSERT_EQ(footerTiles.size(), 2u);
    const struct {
        double centre;
        const char* image;
        const char* titleKey;
    } expected[] = {{width / 4, "share.png", "APPLICATION_UI_SHARE_LINE"},
                    {width * 3 / 4, "sms.png", "APPLICATION_UI_SMS_LINE"}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& tile = footerTiles[i];
        // Each tile is 100 wide and centred on its expected x; on a 320-wide view that gives x 30
        // and x 190. Starting at 10 with a height of 120, a tile ends at 130, 35 below the 95-high
        // footer.
        EXPECT_EQ(tile->frame(), Rect(expected[i].centre - 50, 10, 100, 120));
        ASSERT_TRUE(tile->imageView()->image());
        EXPECT_EQ(tile->imageView()->image()->name(), expected[i].image);
        // titleLable is the button's own member name and is used as it stands.
        EXPECT_EQ(tile->titleLable()->text(), BKLocalizedString(expected[i].titleKey));
        EXPECT_EQ(tile->titleLable()->numberOfLines(), 2);
        // The titles hang below the footer; the table still scrolls far enough to show them.
        const Rect title = tile->titleLable()->convertRectToView(tile->titleLable()->bounds(), table.get());
        // The title is converted into table coordinates; its bottom must not pass the content
        // height plus the bottom inset, which is how far the table can scroll.
        EXPECT_LE(title.maxY(), table->contentSize().height + table->contentInset().bottom);
    }
}

TEST_F(SpecialPaymentReceiptTest, ShareGivesTheSheetOneJpegOfTheViewInTheBarsColour) {
    // The bar colour is set before the push, so the sheet's tint can be compared with it at the
    // end.
    BKUtility::sharedUtility().setNavigationBarBarTintColor(platform::Color::rgb255(12, 0, 240));
    auto receipt = push(paidWith("6045551234", "Rovanta Bank"));
    ASSERT_TRUE(receipt);
    // Tile 0 is the share tile, as the layout test's expected table orders them.
    tiles(*receipt).at(0)->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
    driver.advance(1);

    EXPECT_EQ(env.sounds().played().size(), 1u) << "the tap sound";
    auto sheet = sheets.last();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(receipt->presentedViewController(), sheet) << "modal on a phone";
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    const auto& item = sheet->activityItems()[0];
    ASSERT_EQ(item.kind, platform::ActivityItem::Kind::JpegImage);
    const auto picture = platform::decodeJPEG(item.jpegData);
    ASSERT_TRUE(picture);
    // The JPEG is the view's bounds at the device's screen scale, cut to whole pixels: a 375-point
    // width at scale 2 gives 750 pixels.
    const double scale = platform::DeviceProfile::current().screenScale;
    EXPECT_EQ(picture->width, static_cast<int>(receipt->view()->bounds().width() * scale));
    EXPECT_EQ(picture->height, static_cast<int>(receipt->view()->bounds().height() * scale));
    // Exactly these two activity types are excluded, in this order.
    EXPECT_EQ(sheet->excludedActivityTypes(),
              (std::vector<std::string>{platform::UIActivityTypePostToFacebook,
                                        platform::UIActivityTypePostToTwitter}));
    EXPECT_EQ(sheet->view()->tintColor(), BKUtility::sharedUtility().NavigationBarBarTintColor());
}

// Whichever way the composer ends, it goes and the receipt stays as it was, on top of the stack.
TEST_F(SpecialPaymentReceiptTest, TheComposerCarriesTheSmsTextAndEachEndingLeavesTheReceipt) {
    auto receipt = push(paidWith("6045551234", "Rovanta Bank"));
    ASSERT_TRUE(receipt);
    // Captured once, so every ending below is compared with the rows as they were before any
    // composer was shown.
    const Rows before = rows(*receipt);
    // All three endings run on the same pushed receipt, so each pass also checks that the one
    // before left the screen usable.
    for (const auto result :
         {MessageComposeResult::Cancelled, MessageComposeResult::Sent, MessageComposeResult::Failed}) {
        SCOPED_TRACE(static_cast<int>(result));
        // Tile 1 is the SMS tile; a new composer is expected on each pass, and last() returns the
        // newest.
        tiles(*receipt).at(1)->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
        driver.advance(1);
        auto composer = composers.last();
        ASSERT_TRUE(composer);
        EXPECT_EQ(receipt->presentedViewController(), composer);
        // The body is the receipt's smsContent unchanged, and no recipient is filled in.
        EXPECT_EQ(composer->body(), "Special payment of 1,250,000 Rial.\nTrace: 771234");
        EXPECT_TRUE(composer->recipients().empty());
        // finish ends the composer with the given result; one advance is then enough for it to be
        // dismissed.
        composers.finish(result);
        driver.advance(1);
        EXPECT_FALSE(receipt->presentedViewController());
        EXPECT_EQ(driver.rootNavigationController()->topViewController(), receipt);
        EXPECT_EQ(rows(*receipt), before);
    }
}

TEST_F(TabletSpecialPaymentReceiptTest, TallerRowsAndBothActionsInPopoversAtHalfTheWidthAndAQuarterDown) {
    auto receipt = push(paidWith("6045551234", "Rovanta Bank"));
    ASSERT_TRUE(receipt);
    auto table = receipt->tableView();
    // Rows on the tablet are twice the phone's 40.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 80);
    const auto view = receipt->view();
    const Rect bounds = view->bounds();
    // The anchor is a zero-size point at half the width and a quarter of the height, converted to
    // window coordinates (a null target view): a 768 by 1024 view gives (384, 256) when the view
    // sits at the window's origin.
    const Rect anchor = view->convertRectToView(Rect(bounds.width() / 2, bounds.height() / 4, 0, 0), nullptr);
    // Both actions share the one sharingPopover; the lambda checks that it holds the given
    // content, is visible, is anchored at that point with any arrow direction, and that nothing is
    // presented modally as well.
    const auto expectPopoverShowing = [&](const std::shared_ptr<platform::ViewController>& content) {
        const auto& popover = receipt->sharingPopover();
        ASSERT_TRUE(popover);
        EXPECT_EQ(popover->contentViewController(), content);
        EXPECT_TRUE(popover->isPopoverVisible());
        ASSERT_TRUE(popover->popoverView());
        EXPECT_EQ(popover->popoverView()->anchorInWindow(), anchor);
        EXPECT_EQ(popover->popoverView()->permittedArrowDirections(), platform::PopoverArrowDirectionAny);
        EXPECT_FALSE(receipt->presentedViewController()) << "not modal as well";
    };

    // The actions are called directly here rather than through the footer tiles.
    receipt->btn_share();
    driver.advance(1);
    expectPopoverShowing(sheets.last());
    // The sheet is cancelled before the composer is shown, so both actions are checked through the
    // same popover in turn.
    sheets.cancel();
    driver.advance(1);

    receipt->btn_sms();
    driver.advance(1);
    expectPopoverShowing(composers.last());
    composers.finish(MessageComposeResult::Cancelled);
    driver.advance(1);
    // The popover object stays after the composer finishes, but it is no longer visible, and the
    // receipt is still on top.
    EXPECT_FALSE(receipt->sharingPopover()->isPopoverVisible());
    EXPECT_EQ(driver.rootNavigationController()->topViewController(), receipt);
}

} // namespace
} // namespace special_payment_receipt_test
