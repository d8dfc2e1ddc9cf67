// The QR transfer request generator after the generate row was tapped: the request's code over the
// form, drawn with the real fonts in both languages.
#include "app/BKApplicationAssembly.h"
#include "core/BKUtility.h"
#include "mobile_qr_transfers/BKQrCodeTransferViewController.h"
#include "platform/foundation/Text.h"
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"
#include "ui/BKScreenCatalog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The texts the screen shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKQrCodeTransferViewController_Title", {"QR transfer request", "درخواست انتقال با کد دو بعدی"}},
    {"APPLICATION_UI_QRREQUEST_EXPLANATION",
     {"Let the payer scan this code: it carries where the money goes, the amount and the payment ID.",
      "این کد را به پرداخت‌کننده نشان دهید تا آن را "
      "اسکن کند: مقصد، مبلغ و شناسه پرداخت در آن است."}},
};

struct Picture {
    const char* reference;
    int language;
};

class QrCodeTransferSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    QrCodeTransferSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setLanguage(GetParam().language);
    }
    ~QrCodeTransferSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    static void enter(BKQrCodeTransferViewController& screen, platform::IndexPath path,
                      const std::string& value) {
        auto field = testing_support::textFieldAt(*screen.tableView(), path);
        ASSERT_TRUE(field);
        if (screen.textFieldShouldChangeCharactersInRangeReplacementString(*field, 0, 0, value))
            field->setText(value);
    }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_P(QrCodeTransferSnapshotTest, ShowingTheRequestsCode) {
    using Screen = BKQrCodeTransferViewController;
    auto screen = std::dynamic_pointer_cast<Screen>(BKScreenCatalog::make(Screen::kClassName));
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    driver.advance(1);
    enter(*screen, {Screen::kDestinationSection, 1}, "0100123456000");
    enter(*screen, {Screen::kPaymentSection, 0}, "1500000");
    enter(*screen, {Screen::kPaymentSection, 1}, "4321");
    driver.tapRow(screen->tableView(), {Screen::kGenerateSection, 0});
    driver.advance(1);
    ASSERT_EQ(screen->codePanels().size(), 1u);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture,
                                          std::string("qr_transfer_request_") + GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, QrCodeTransferSnapshotTest,
                         ::testing::Values(Picture{"fa", 0}, Picture{"en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
