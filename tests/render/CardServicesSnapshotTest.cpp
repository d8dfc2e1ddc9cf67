// The card services as the customer sees them, drawn with the real fonts in both languages: the card
// menu on a phone and a tablet, and the card form in its lost-card mode with a card and a PIN typed.
#include "cards/BKCardBalanceViewController.h"
#include "platform/media/Image.h"
#include "platform/render/Snapshot.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TextEntry.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "tests/render/SnapshotExpectation.h"
#include "ui/BKScreenCatalog.h"

#include <gtest/gtest.h>

#include <string>

namespace card_services_snapshot_test {
namespace {

// The texts the screens show, fixed by the test so that the pictures change only when the screens do.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKCardServicesViewController_Title", {"Card services", "خدمات کارت"}},
    {"MESSAGECOMMAND_CT3_TITLE", {"Card to card", "کارت به کارت"}},
    {"MESSAGECOMMAND_BLC_TITLE", {"Card balance", "موجودی کارت"}},
    {"MESSAGECOMMAND_CTS_TITLE", {"Card statement", "گردش کارت"}},
    {"MESSAGECOMMAND_PG_TITLE", {"Pay a bill", "پرداخت قبض"}},
    {"MESSAGECOMMAND_TCC_TITLE", {"Direct top-up", "شارژ مستقیم"}},
    {"MESSAGECOMMAND_SCCC_TITLE", {"Buy a charge", "خرید شارژ"}},
    {"MESSAGECOMMAND_LCA_TITLE", {"Lost card", "کارت مفقودی"}},
    {"MESSAGECOMMAND_CAL_TITLE", {"Card accounts", "حساب‌های کارت"}},
    {"APPLICATION_UI_CARDMISSINGCARD", {"Block a lost card", "اعلام مفقودی کارت"}},
    {"APPLICATION_UI_ENTERCARDNUMBERANDFIRSTORSECONDPASSWORD",
     {"Enter the card number and its PIN or second password", "شماره کارت و رمز اول یا دوم آن را وارد کنید"}},
    {"APPLICATION_UI_CARDNUMBER", {"Card number", "شماره کارت"}},
    {"APPLICATION_UI_SECONDCARDPASSWORD", {"Second card password", "رمز دوم کارت"}},
    {"APPLICATION_UI_CARDPASSWORD", {"Card PIN", "رمز اول کارت"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

struct Picture {
    const char* reference;
    platform::DeviceProfile device;
    int language;
    double scale;
};

class CardServicesSnapshotTest : public render_testing::ScreenSnapshotFixture<Picture> {
protected:
    CardServicesSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts, {GetParam().device}) {}

    void expectPicture(const std::string& name) {
        const auto picture = platform::snapshotScreen(GetParam().scale);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), GetParam().device.screenSize);
        render_testing::expectSnapshotMatches(*picture, name);
    }
};

using CardMenuSnapshotTest = CardServicesSnapshotTest;
using CardFormSnapshotTest = CardServicesSnapshotTest;

TEST_P(CardMenuSnapshotTest, EightTiles) {
    auto menu = BKScreenCatalog::make("BKCardServicesViewController");
    ASSERT_TRUE(menu);
    driver.showScreen(menu);
    driver.advance(1);
    expectPicture(GetParam().reference);
}

// The card typed grouped by fours, the PIN hidden, the keyboard closed again.
TEST_P(CardFormSnapshotTest, LostCardModeFilled) {
    using Form = BKCardBalanceViewController;
    auto form = std::dynamic_pointer_cast<Form>(fromStoryboard("cardbalanceViewController"));
    ASSERT_TRUE(form);
    form->setCardServiceType(Form::kLostCard);
    driver.showScreen(form);
    form->tableView()->layoutIfNeeded();
    auto card = form->fieldWithTag(Form::kCardNumberTag);
    ASSERT_TRUE(card);
    EXPECT_FALSE(testing_support::pasteText(*card, "6045551012345670"));
    auto pin = form->fieldWithTag(Form::kPinTag);
    ASSERT_TRUE(pin);
    testing_support::typeKeyByKey(driver, pin, "4821");
    form->view()->endEditing(true);
    driver.advance(1);
    expectPicture(GetParam().reference);
}

// Tablets are pictured at one pixel a point to keep the references small.
INSTANTIATE_TEST_SUITE_P(
    PhoneAndTablet, CardMenuSnapshotTest,
    ::testing::Values(Picture{"card_menu_phone_fa", platform::DeviceProfile::phone(), 0, 2},
                      Picture{"card_menu_phone_en", platform::DeviceProfile::phone(), 1, 2},
                      Picture{"card_menu_tablet_fa", platform::DeviceProfile::tablet(), 0, 1},
                      Picture{"card_menu_tablet_en", platform::DeviceProfile::tablet(), 1, 1}),
    render_testing::NamedByReference());

INSTANTIATE_TEST_SUITE_P(
    PersianAndEnglish, CardFormSnapshotTest,
    ::testing::Values(Picture{"card_form_lost_card_fa", platform::DeviceProfile::phone(), 0, 2},
                      Picture{"card_form_lost_card_en", platform::DeviceProfile::phone(), 1, 2}),
    render_testing::NamedByReference());

} // namespace
} // namespace card_services_snapshot_test
