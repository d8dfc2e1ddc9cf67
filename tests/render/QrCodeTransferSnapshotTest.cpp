// The QR transfer request generator after the generate row was tapped: the request's code over the
// form, drawn with the real fonts in both languages.
#include "mobile_qr_transfers/BKQrCodeTransferViewController.h"
#include "platform/foundation/Text.h"
#include "platform/media/Image.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TableCells.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "ui/BKScreenCatalog.h"

#include <gtest/gtest.h>

#include <string>

namespace qr_code_transfer_snapshot_test {
namespace {

// The texts the screen shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKQrCodeTransferViewController_Title", {"QR transfer request", "درخواست انتقال با کد دو بعدی"}},
    {"APPLICATION_UI_QRREQUEST_EXPLANATION",
     {"Let the payer scan this code: it carries where the money goes, the amount and the payment ID.",
      "این کد را به پرداخت‌کننده نشان دهید تا آن را "
      "اسکن کند: مقصد، مبلغ و شناسه پرداخت در آن است."}},
};

class QrCodeTransferSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    QrCodeTransferSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

TEST_P(QrCodeTransferSnapshotTest, ShowingTheRequestsCode) {
    using Screen = BKQrCodeTransferViewController;
    auto screen = std::dynamic_pointer_cast<Screen>(BKScreenCatalog::make(Screen::kClassName));
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    driver.advance(1);
    testing_support::pasteIntoRow(*screen->tableView(), {Screen::kDestinationSection, 1}, "0100123456000");
    testing_support::pasteIntoRow(*screen->tableView(), {Screen::kPaymentSection, 0}, "1500000");
    testing_support::pasteIntoRow(*screen->tableView(), {Screen::kPaymentSection, 1}, "4321");
    driver.tapRow(screen->tableView(), {Screen::kGenerateSection, 0});
    driver.advance(1);
    ASSERT_EQ(screen->codePanels().size(), 1u);
    expectScreenMatches("qr_transfer_request");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, QrCodeTransferSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace qr_code_transfer_snapshot_test
