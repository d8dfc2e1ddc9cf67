// The QR transfer request screens, opened by class name: the generator's rows, the request text it
// builds from them, its checks and the code it lays over the screen; the reader's scanner.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "mobile_qr_transfers/BKConfirmQrCodeTransferViewController.h"
#include "mobile_qr_transfers/BKQrCodeTransferViewController.h"
#include "platform/foundation/Text.h"
#include "platform/media/Image.h"
#include "platform/media/QRCodeImage.h"
#include "platform/view/ImageView.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/PickerView.h"
#include "platform/view/Switch.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/QRCodeReading.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "ui/BKPickerCell.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKSettingCell.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BarcodeScannerViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qr_code_transfer_screens_test {
namespace {

using testing_support::textFieldAt;

using Screen = BKQrCodeTransferViewController;

std::string text(std::string_view key) {
    return BKLocalizedString(key);
}

std::size_t fieldCount(const std::string& request) {
    return static_cast<std::size_t>(std::count(request.begin(), request.end(), '/')) + 1;
}

// The typed part of a request: the picker row (-1: left alone), the four fields and the switch.
struct Entry {
    int pickedRow;
    std::string number;
    std::string amount;
    std::string identityPayment;
    bool switchOn;
    std::string mobile;
};

class QrCodeTransferScreensTest : public ScreenTest {
protected:
    std::shared_ptr<Screen> show() {
        auto screen = std::dynamic_pointer_cast<Screen>(BKScreenCatalog::make(Screen::kClassName));
        EXPECT_TRUE(screen);
        if (screen)
            driver.showScreen(screen);
        return screen;
    }

    // Pastes `value` over the field's text (testing_support::pasteText): the digit pad has no keys for the
    // letters and signs the checks are there to catch.
    static void enter(Screen& screen, platform::IndexPath indexPath, const std::string& value) {
        auto target = textFieldAt(screen, indexPath);
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }

    void fill(Screen& screen, const Entry& entry) {
        if (entry.pickedRow >= 0) {
            auto cell = std::dynamic_pointer_cast<BKPickerCell>(
                screen.tableView()->cellForRowAtIndexPath({Screen::kDestinationSection, 0}));
            ASSERT_TRUE(cell && cell->listPicker());
            driver.pickRow(cell->listPicker(), entry.pickedRow, 0);
        }
        enter(screen, {Screen::kDestinationSection, 1}, entry.number);
        enter(screen, {Screen::kPaymentSection, 0}, entry.amount);
        enter(screen, {Screen::kPaymentSection, 1}, entry.identityPayment);
        enter(screen, {Screen::kMobileSection, 1}, entry.mobile);
        if (entry.switchOn) {
            ASSERT_TRUE(screen.uiswitch());
            driver.tap(screen.uiswitch());
            EXPECT_TRUE(screen.uiswitch()->isOn());
        }
    }

    void tapGenerate(Screen& screen) { driver.tapRow(screen.tableView(), {Screen::kGenerateSection, 0}); }
};

TEST_F(QrCodeTransferScreensTest, TheRequestHasFiveFieldsOrSixEndingInTheMobileNumber) {
    const struct {
        Entry entry;
        std::string request;
    } cases[] = {
        // Nothing picked: the account kind, "0"; the configuration name stays empty.
        {{-1, "0100123456000", "1500000", "", false, ""}, "0/0100123456000/1500000//"},
        // The number and the payment identifier share a tag, yet each keeps its own value.
        {{1, "6037991234567890", "250000", "12345", true, "09121110001"},
         "1/6037991234567890/250000/12345//09121110001"},
        // A number typed while the switch is off stays out of the request.
        {{2, "120170000000123456789012", "900", "7", false, "09121110001"},
         "2/120170000000123456789012/900/7/"},
        // Picked, then back to the first row.
        {{0, "0100987654002", "1", "", true, ""}, "0/0100987654002/1///"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        auto screen = show();
        ASSERT_TRUE(screen);
        fill(*screen, c.entry);
        EXPECT_EQ(screen->requestText(), c.request);
        EXPECT_EQ(fieldCount(screen->requestText()), c.entry.switchOn ? 6u : 5u);
        EXPECT_EQ(screen->identityPayment(), c.entry.identityPayment);
        EXPECT_EQ(screen->mobileNo(), c.entry.mobile);
    }
}

TEST_F(QrCodeTransferScreensTest, ChecksAskForNumberAndAmountAndTakeOnlyAsciiDigits) {
    const std::string enterNumber = text("APPLICATION_UI_QRREQUEST_ENTERNUMBER");
    const std::string enterAmount = text("APPLICATION_UI_PLEASEENTERAMOUNT");
    const std::string digitsOnly = text("APPLICATION_UI_QRREQUEST_DIGITSONLY");
    const struct {
        Entry entry;
        std::string failures;
    } cases[] = {
        {{-1, "", "", "", false, ""}, enterNumber + "\n" + enterAmount},
        {{-1, "", "1500", "", false, ""}, enterNumber},
        {{-1, "0100/123", "1500", "", false, ""}, digitsOnly},
        {{-1, "0100123456000", "15a0", "", false, ""}, digitsOnly},
        {{-1, "0100123456000", "", "1 2", false, ""}, enterAmount + "\n" + digitsOnly},
        // Persian digits are read as ASCII ones as they are put in; a Persian letter is no digit.
        {{-1, "۰۱۰۰۱۲۳۴۵۶۰۰۰", "1500", "", false, ""}, ""},
        {{-1, "۰۱۰۰۱۲۳۴۵۶۰۰س", "1500", "", false, ""}, digitsOnly},
        {{-1, "0100123456000", "۱۵۰۰", "", false, ""}, ""},
        {{-1, "0100123456000", "1500", "", true, "0912/111"}, digitsOnly},
        // The mobile number is looked at only when it goes with the request.
        {{-1, "0100123456000", "1500", "", false, "abc"}, ""},
        {{2, "120170000000123456789012", "1500", "99", true, "09121110001"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.number + "/" + c.entry.amount + "/" + c.entry.identityPayment + "/" +
                     c.entry.mobile);
        auto screen = show();
        ASSERT_TRUE(screen);
        fill(*screen, c.entry);
        EXPECT_EQ(screen->failedChecks(), c.failures);
    }

    // A refused form says so in one alert and lays no code.
    auto screen = show();
    ASSERT_TRUE(screen);
    fill(*screen, {-1, "0100/123", "", "", false, ""});
    tapGenerate(*screen);
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION1"));
    EXPECT_EQ(alert->message, enterAmount + "\n" + digitsOnly);
    EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
    driver.tapAlertButton(0);
    EXPECT_TRUE(screen->codePanels().empty());
}

TEST_F(QrCodeTransferScreensTest, EachTapLaysAFurtherCodeThatReadsBackToTheRequest) {
    auto screen = show();
    ASSERT_TRUE(screen);
    fill(*screen, {1, "6037991234567890", "2500000", "4321", true, "09121110001"});
    const std::string request = screen->requestText();

    // Rows other than the generate row do nothing.
    for (platform::IndexPath other : {platform::IndexPath{0, 0}, platform::IndexPath{2, 0}}) {
        screen->tableViewDidSelectRowAtIndexPath(*screen->tableView(), other);
        EXPECT_TRUE(screen->codePanels().empty());
    }

    for (std::size_t tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE(tap);
        // The first code covers the row; a later tap reaches the screen as the row's selection.
        if (tap == 1)
            tapGenerate(*screen);
        else
            screen->tableViewDidSelectRowAtIndexPath(*screen->tableView(), {Screen::kGenerateSection, 0});
        EXPECT_FALSE(driver.visibleAlert());
        ASSERT_EQ(screen->codePanels().size(), tap);
        const auto panel = screen->codePanels().back().lock();
        ASSERT_TRUE(panel);
        // On top of the screen and of every earlier code.
        EXPECT_EQ(panel->superview(), screen->view());
        EXPECT_EQ(screen->view()->subviews().back(), panel);
        EXPECT_EQ(panel->frame(), screen->view()->bounds());
        ASSERT_EQ(panel->subviews().size(), 2u);

        const auto code = std::dynamic_pointer_cast<platform::ImageView>(panel->subviews()[0]);
        ASSERT_TRUE(code && code->image() && code->image()->pixels());
        const auto& pixels = *code->image()->pixels();
        EXPECT_EQ(pixels.width, platform::qrCodePixels(request)->width * Screen::kCodeScale);
        EXPECT_EQ(testing_support::readQRCode(pixels), request);
        EXPECT_EQ(code->center().x, panel->bounds().width() / 2);
        EXPECT_EQ(code->center().y, panel->bounds().height() / 2 + Screen::kCodeOffsetBelowCentre);

        const auto explanation = std::dynamic_pointer_cast<platform::Label>(panel->subviews()[1]);
        ASSERT_TRUE(explanation);
        EXPECT_EQ(explanation->text(), text("APPLICATION_UI_QRREQUEST_EXPLANATION"));
        EXPECT_EQ(explanation->frame(), platform::Rect(10, 10, panel->bounds().width() - 20, 90));
        EXPECT_EQ(explanation->numberOfLines(), 10);
    }
    EXPECT_TRUE(screen->codePanels().front().lock()) << "the earlier code stays beneath";
}

TEST_F(QrCodeTransferScreensTest, TheRowsAreThePickerTheFieldsTheSwitchAndTheGenerateRow) {
    auto screen = show();
    ASSERT_TRUE(screen);
    auto& table = *screen->tableView();
    table.layoutIfNeeded();

    // Only section 0 has a header: the caption, 50 points high.
    EXPECT_EQ(table.rectForHeaderInSection(0).height(), 50);
    const auto header = table.headerViewForSection(0);
    ASSERT_TRUE(header);
    EXPECT_TRUE(driver.findText(text("کارت حساب و  یا شبا را برای انتقال وجه انتخاب کنید")));
    for (int section = 1; section < 4; ++section) {
        EXPECT_EQ(table.rectForHeaderInSection(section).height(), 0) << section;
        EXPECT_FALSE(table.headerViewForSection(section)) << section;
    }

    // The picker: three kinds by their Persian names in either language; the account kind to start.
    auto picker = std::dynamic_pointer_cast<BKPickerCell>(table.cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(picker && picker->listPicker());
    EXPECT_EQ(picker->reuseIdentifier(), "sourceCell");
    EXPECT_EQ(picker->customTextLabel()->text(), text("درخواست انتقال وجه به"));
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 100);
    auto& wheel = *picker->listPicker();
    ASSERT_EQ(wheel.numberOfRowsInComponent(0), 3);
    const char* kinds[] = {"خساب", "کارت", "شبا"};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(screen->pickerViewTitleForRowForComponent(wheel, row, 0), kinds[row]);
    EXPECT_EQ(screen->srcType(), 0);

    // The fields: caption, placeholder, tag and keyboard per row.
    const struct {
        platform::IndexPath path;
        const char* caption;
        const char* placeholder;
        std::int64_t tag;
        platform::KeyboardType keyboard;
    } fields[] = {
        {{0, 1}, "یه شماره", "به شماره", 1, platform::KeyboardType::ASCIICapableNumberPad},
        {{1, 0}, "مبلغ", "مبلغ", 0, platform::KeyboardType::ASCIICapableNumberPad},
        {{1, 1}, "شناسه پرداخت", "شناسه پرداخت", 1, platform::KeyboardType::ASCIICapableNumberPad},
        {{2, 1}, "شماره موبایل", "شماره موبایل", 0, platform::KeyboardType::Default},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.caption);
        auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table.cellForRowAtIndexPath(f.path));
        ASSERT_TRUE(cell && cell->textValue());
        EXPECT_EQ(cell->reuseIdentifier(), "transferCell");
        EXPECT_EQ(cell->customTextLabel()->text(), text(f.caption));
        EXPECT_EQ(cell->textValue()->placeholder(), text(f.placeholder));
        EXPECT_EQ(cell->textValue()->tag(), f.tag);
        EXPECT_EQ(cell->textValue()->keyboardType(), f.keyboard);
        EXPECT_EQ(table.rectForRowAtIndexPath(f.path).height(), 44);
    }

    // The switch row gives the screen its switch, off to start.
    auto switchRow = std::dynamic_pointer_cast<BKSettingCell>(table.cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(switchRow && switchRow->switchOnOff());
    EXPECT_EQ(switchRow->reuseIdentifier(), "sendSMSCell");
    EXPECT_EQ(switchRow->customLabel()->text(), text("شماره موبایل"));
    EXPECT_EQ(screen->uiswitch(), switchRow->switchOnOff());
    EXPECT_FALSE(screen->uiswitch()->isOn());

    auto generate = table.cellForRowAtIndexPath({3, 0});
    ASSERT_TRUE(generate);
    EXPECT_EQ(generate->textLabel()->text(), text("تولید بار کد دو بعدی"));
}

TEST_F(QrCodeTransferScreensTest, TheReaderPresentsTheQRScannerAsItLoadsAndIgnoresWhatItReads) {
    auto screen = std::dynamic_pointer_cast<BKConfirmQrCodeTransferViewController>(
        BKScreenCatalog::make(BKConfirmQrCodeTransferViewController::kClassName));
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    driver.advance(platform::kModalTransitionDuration);

    auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(
        screen->navigationController()->presentedViewController());
    ASSERT_TRUE(navigation) << "presented over the screen's navigation";
    auto scanner = std::dynamic_pointer_cast<BarcodeScannerViewController>(navigation->topViewController());
    ASSERT_TRUE(scanner);
    EXPECT_EQ(scanner->barcodeUsageType(), kBKBarcodeUsageQRCode);
    EXPECT_EQ(scanner->delegate().get(), static_cast<BarcodeScannerViewControllerDelegate*>(screen.get()));

    // A read request changes nothing: the scanner stays, nothing is shown or sent.
    screen->barcodeScannerViewControllerWithQRCodeData(*scanner, "0/0100123456000/1500000//");
    driver.advance(1);
    EXPECT_EQ(screen->navigationController()->presentedViewController(), navigation);
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(network->transferCount(), 0u);
}

} // namespace
} // namespace qr_code_transfer_screens_test
