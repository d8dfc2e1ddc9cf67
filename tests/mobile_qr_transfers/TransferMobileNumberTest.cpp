// The transfer form's destination mobile number: the send checks' cleaning and verdict, and the numbers
// the contact flow hands the form on each picker with the form's adjustments.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "mobile_qr_transfers/BKTransferMobileNumber.h"
#include "platform/services/ContactsPicker.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/ViewController.h"
#include "ui/BKContactNumberPicking.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace transfer_mobile_number_test {
namespace {

TEST(TransferMobileNumberTest, CheckingCleansRewritesAndJudges) {
    const struct {
        std::string typed;
        BKCheckedMobileNumber checked;
    } cases[] = {
        {"09121110001", {"+989121110001", true}},
        {"989121110001", {"+989121110001", true}},
        {"+989121110001", {"+989121110001", true}},
        {"+98 912-111-0001", {"+989121110001", true}},
        {"\t0912 111 0001 ", {"+989121110001", true}},
        // Ten characters are refused before any rewriting.
        {"9121110001", {"9121110001", false}},
        {"+981211100", {"+981211100", false}},
        {"", {"", false}},
        // No rule puts a "+" before two zeros.
        {"00989121110001", {"00989121110001", false}},
        // Foreign numbers: "+", a first digit other than 0, 10 to 12 digits in all.
        {"+14155550123", {"+14155550123", true}},
        {"+447700900123", {"+447700900123", true}},
        {"+4915112345678", {"+4915112345678", false}},
        {"+04155550123", {"+04155550123", false}},
        {"14155550123", {"14155550123", false}},
        // Letters and punctuation are dropped; other scripts' digits are digits.
        {"09a12b111c0001", {"+989121110001", true}},
        {"(0912) 111.0001", {"+989121110001", true}},
        {"\u06F0\u06F9\u06F1\u06F2\u06F1\u06F1\u06F1\u06F0\u06F0\u06F0\u06F1", {"+989121110001", true}},
        {"0912111000x", {"0912111000", false}},
        // Eleven characters that are no domestic mobile number stay as they are.
        {"02188776655", {"02188776655", false}},
        {"+98912+1110001", {"+98912+1110001", false}},
    };
    for (const auto& c : cases) {
        const auto checked = BKCheckTransferMobileNumber(c.typed);
        EXPECT_EQ(checked, c.checked) << c.typed;
        EXPECT_EQ(BKCheckTransferMobileNumber(checked.number), checked) << "checked again: " << c.typed;
    }
}

// Digits of every script survive the cleaning as ASCII ones, with "+"; all else goes.
TEST(TransferMobileNumberTest, OnlyDigitsAndPlusSurviveTheCleaning) {
    EXPECT_EQ(BKRemoveNonPhoneNumbers(" +98-912 (111) 0001\t#*"), "+989121110001");
    EXPECT_EQ(BKRemoveNonPhoneNumbers("\u06F0\u06F9\u0661abc\u0633"), "091");
}

// A host with the transfer form's adjustments, keeping what the flow hands it.
class TransferPickingHost : public BKTableViewController, public BKContactNumberPicking {
public:
    TransferPickingHost() : BKContactNumberPicking(BKTransferPickedNumberAdjustments()) {}
    std::string className() const override { return "TransferPickingHost"; }
    std::vector<std::string> taken;

protected:
    platform::ViewController& contactPickingScreen() override { return *this; }
    void takePickedNumber(const std::string& number) override { taken.push_back(number); }
};

class TransferContactPickingTest : public ScreenTest {
protected:
    void pick(const std::string& name) {
        host->openContacts();
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_TRUE(std::dynamic_pointer_cast<platform::ContactsPicker>(host->presentedViewController()));
        driver.tapText(name);
        driver.advance(platform::kModalTransitionDuration);
    }

    std::shared_ptr<TransferPickingHost> host = platform::ViewController::make<TransferPickingHost>();
};

// The contacts picker hands on "0" and the ten digits, the address-book picker the number as written;
// the send checks make "+98" and the ten digits of both. A family name alone gives a blank before it;
// cancelling the sheet of several numbers takes nothing.
TEST_F(TransferContactPickingTest, BothPickersNumbersReachTheSameCheckedNumber) {
    std::ofstream(env.dataFolder() / "Contacts.vcf")
        << "BEGIN:VCARD\nVERSION:3.0\nN:Ahmadi;;;;\nFN:Ahmadi\nTEL:+98 912-111-0002\nEND:VCARD\n"
        << "BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Sara\nFN:Sara Karimi\nTEL:+98 935 111 0001\n"
        << "TEL:021-8877-6655\nEND:VCARD\n";
    const struct {
        const char* version;
        std::string one;
        std::string chosen;
    } cases[] = {
        {"8.4", "+98 912-111-0002", "+98 935 111 0001"},
        {"9.0", "09121110002", "09351110001"},
        {"10.3", "09121110002", "09351110001"},
    };
    driver.showScreen(host);
    host->ownerLineFooter(320, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        auto device = platform::DeviceProfile::current();
        device.systemVersion = c.version;
        platform::DeviceProfile::setCurrent(device);
        host->taken.clear();

        ASSERT_NO_FATAL_FAILURE(pick("Ahmadi"));
        EXPECT_EQ(host->fullName(), " Ahmadi");
        EXPECT_EQ(host->ownerLine(), BKLocalizedString("APPLICATION_UI_MOBILEOWNERNAME") + "  Ahmadi");

        ASSERT_NO_FATAL_FAILURE(pick("Sara Karimi"));
        auto sheet = driver.visibleAlert();
        ASSERT_TRUE(sheet);
        driver.tapAlertButton(sheet->cancelButtonIndex);
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_EQ(host->taken, std::vector<std::string>{c.one}) << "cancel takes nothing";

        ASSERT_NO_FATAL_FAILURE(pick("Sara Karimi"));
        sheet = driver.visibleAlert();
        ASSERT_TRUE(sheet);
        const int first = sheet->cancelButtonIndex == 0 ? 1 : 0;
        EXPECT_EQ(sheet->buttonTitles[first], c.chosen);
        driver.tapAlertButton(first);
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_EQ(host->taken, (std::vector<std::string>{c.one, c.chosen}));
        EXPECT_EQ(host->ownerLine(), BKLocalizedString("APPLICATION_UI_MOBILEOWNERNAME") + " Sara Karimi");

        EXPECT_EQ(BKCheckTransferMobileNumber(host->taken[0]),
                  (BKCheckedMobileNumber{"+989121110002", true}));
        EXPECT_EQ(BKCheckTransferMobileNumber(host->taken[1]),
                  (BKCheckedMobileNumber{"+989351110001", true}));
        EXPECT_FALSE(host->presentedViewController());
    }
}

} // namespace
} // namespace transfer_mobile_number_test
