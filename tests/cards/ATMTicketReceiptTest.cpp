// The cardless withdrawal receipt as the form pushes it: its rows, the SMS, and the QR panel read back
// with a QR reader (the picture and the text go through the shared sharing helpers, tested in tests/ui).
#include "tests/ui/ScreenTestSupport.h"

#include "cards/BKATMTicketReceiptViewController.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/TextDirection.h"
#include "platform/media/Image.h"
#include "platform/media/QRCodeImage.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/QRCodeReading.h"
#include "testing/RecordingMessageComposers.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace atm_ticket_receipt_test {
namespace {

using Receipt = BKATMTicketReceiptViewController;

class ATMTicketReceiptTest : public ScreenTest {
protected:
    std::shared_ptr<Receipt> push(const std::string& sourceCard, const std::string& withdrawCode) {
        auto receipt = std::dynamic_pointer_cast<Receipt>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier(std::string(Receipt::kIdentifier)));
        EXPECT_TRUE(receipt);
        if (!receipt)
            return receipt;
        receipt->setSourceCard(sourceCard);
        receipt->setAmount("1,500,000");
        receipt->setWithdrawCode(withdrawCode);
        receipt->setExpireTime("1403/06/01");
        receipt->setTransactionDate("1403/05/21 09:30");
        receipt->setSmsContent("Cardless withdrawal, code " + withdrawCode);
        driver.showScreen(root);
        driver.rootNavigationController()->pushViewController(receipt, false);
        driver.advance(1);
        return receipt;
    }

    static std::vector<std::pair<std::string, std::string>> rows(Receipt& receipt) {
        std::vector<std::pair<std::string, std::string>> out;
        auto table = receipt.tableView();
        table->layoutIfNeeded();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, row}));
            out.emplace_back(cell ? cell->customTextLabel()->text() : "<no cell>",
                             cell ? cell->textValue()->text() : "");
        }
        return out;
    }

    // The QR image of the panel on screen.
    static std::shared_ptr<platform::ImageView> panelImage(Receipt& receipt) {
        const auto& panel = receipt.paintView();
        if (!panel)
            return nullptr;
        for (const auto& subview : panel->subviews()) {
            if (auto image = std::dynamic_pointer_cast<platform::ImageView>(subview))
                return image;
        }
        return nullptr;
    }

    std::shared_ptr<ProbeTableScreen> root = platform::ViewController::make<ProbeTableScreen>();
};

// The card by its last four digits, as every receipt names a card (the first six are the bank's prefix,
// the same on all her cards), whatever its length; a card too short for them shows what it has.
TEST_F(ATMTicketReceiptTest, TheRowsShowTheCardsLastFourDigitsAfterTheMask) {
    const struct {
        const char* card;
        const char* shown;
    } cases[] = {
        {"6045551012345670", "************ 5670"},
        {"6037991234567890", "************ 7890"},
        {"6037991234567890123", "************ 0123"},
        {"604", "************ 604"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        auto receipt = push(c.card, "56700001");
        ASSERT_TRUE(receipt);
        EXPECT_EQ(rows(*receipt),
                  (std::vector<std::pair<std::string, std::string>>{
                      {BKLocalizedString("APPLICATION_UI_CARDNUMBER"), platform::leftToRightRun(c.shown)},
                      {BKLocalizedString("APPLICATION_UI_AMOUNT4"), "1,500,000"},
                      {BKLocalizedString("APPLICATION_UI_ATM_CODE"), "56700001"},
                      {BKLocalizedString("APPLICATION_UI_ATM_CREDIT_DATE"), "1403/06/01"},
                      {BKLocalizedString("APPLICATION_UI_ATM_REQUEST"), "1403/05/21 09:30"}}));
        EXPECT_EQ(receipt->tableView()->numberOfSections(), 2);
        EXPECT_EQ(receipt->tableView()->numberOfRowsInSection(1), 0);
    }
}

// Unlike the transfer receipt's fixed header, this one takes a quarter of the screen for a text of up
// to six lines; the footer under the rows is a little lower.
TEST_F(ATMTicketReceiptTest, TheHeaderTakesAQuarterOfTheScreenInSixLines) {
    auto receipt = push("6045551012345670", "56700001");
    ASSERT_TRUE(receipt);
    auto table = receipt->tableView();
    table->layoutIfNeeded();
    const double width = receipt->view()->bounds().width();
    const double quarter = receipt->view()->bounds().height() / 4;
    EXPECT_EQ(table->rectForHeaderInSection(0).height(), quarter + 10);
    EXPECT_EQ(table->rectForFooterInSection(0).height(), 95);
    const auto header = table->headerViewForSection(0);
    ASSERT_TRUE(header);
    ASSERT_EQ(header->subviews().size(), 1u);
    const auto label = std::dynamic_pointer_cast<platform::Label>(header->subviews()[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->frame(), platform::Rect(10, 10, width - 20, quarter));
    EXPECT_EQ(label->numberOfLines(), 6);
    EXPECT_EQ(label->text(), platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ATM_HEADER"),
                                                      {BKLocalizedString("604555")}));
}

TEST_F(ATMTicketReceiptTest, TheQRPanelScalesByTheCodesLengthAndReadsBackToTheCode) {
    const struct {
        std::size_t length;
        int scale;
    } cases[] = {{8, 5}, {49, 5}, {50, 7}, {100, 7}, {101, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string code;
        for (std::size_t i = 0; i < c.length; ++i)
            code += static_cast<char>('0' + (i * 7) % 10);
        auto receipt = push("6045551012345670", code);
        ASSERT_TRUE(receipt);
        EXPECT_EQ(BKATMTicketQRScale(c.length), c.scale);
        receipt->createQRForString();
        const auto image = panelImage(*receipt);
        ASSERT_TRUE(image && image->image() && image->image()->pixels());
        const auto& pixels = *image->image()->pixels();
        EXPECT_EQ(pixels.width, platform::qrCodePixels(code)->width * c.scale);
        EXPECT_EQ(testing_support::readQRCode(pixels), code);
        // The image stands in the middle of the panel, under its title.
        const auto panel = receipt->paintView();
        EXPECT_EQ(panel->superview(), receipt->view());
        EXPECT_EQ(image->center().x, panel->bounds().width() / 2);
        EXPECT_EQ(image->center().y, panel->bounds().height() / 2);
        EXPECT_TRUE(driver.findText(BKLocalizedString("APPLICATION_UI_ATM_QR")));
    }
}

TEST_F(ATMTicketReceiptTest, ATapOnTheQRImageOrBesideItClosesThePanel) {
    auto receipt = push("6045551012345670", "56700001");
    ASSERT_TRUE(receipt);
    auto table = receipt->tableView();
    table->setContentOffset({0, table->contentSize().height - table->bounds().height()});
    table->layoutIfNeeded();
    driver.tapText(BKLocalizedString("APPLICATION_UI_BARCODEREADER"));
    ASSERT_TRUE(receipt->paintView());
    const auto image = panelImage(*receipt);
    ASSERT_TRUE(image);
    // The image takes no touches of its own: the panel under it does.
    const auto onImage = image->frameInWindow();
    driver.tapAt(onImage.midX(), onImage.midY());
    EXPECT_FALSE(receipt->paintView()->superview());

    // A scrolled receipt is covered where it is on screen.
    table->setContentOffset({0, 60});
    receipt->createQRForString();
    ASSERT_EQ(receipt->view()->bounds().origin.y, 60);
    EXPECT_EQ(receipt->paintView()->frame(), receipt->view()->bounds());
    driver.tapAt(5, 300);
    EXPECT_FALSE(receipt->paintView()->superview());
}

TEST_F(ATMTicketReceiptTest, TheSMSCarriesTheTicketsTextToNoRecipient) {
    testing_support::RecordingMessageComposers composers;
    auto receipt = push("6045551012345670", "56700001");
    ASSERT_TRUE(receipt);
    receipt->btn_sms();
    driver.advance(1);
    auto composer = composers.last();
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->body(), "Cardless withdrawal, code 56700001");
    EXPECT_TRUE(composer->recipients().empty());
    composers.finish(platform::MessageComposeResult::Sent);
    driver.advance(1);
    EXPECT_FALSE(receipt->presentedViewController());
}

} // namespace
} // namespace atm_ticket_receipt_test
