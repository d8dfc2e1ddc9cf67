// Every amount field of the signed transfers, the transfer to a mobile number and the QR transfer
// request, typed and pasted: what is no number is refused with the form's message, 16 digits by the
// form's own rules, and nothing goes; a number goes as its ASCII digits.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferViewController.h"
#include "mobile_qr_transfers/BKEnteghalDigaranEmzaDigitalStep1.h"
#include "mobile_qr_transfers/BKQrCodeTransferViewController.h"
#include "mobile_qr_transfers/BKTransferToMobileViewController.h"
#include "platform/view/Storyboard.h"
#include "testing/AmountFieldDrive.h"
#include "testing/StoredAccounts.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace amount_fields_test {
namespace {

using testing_support::AmountField;

const std::string kRezaRial = "0100987654002";

class AmountFieldsTest : public ScreenTest {
protected:
    AmountFieldsTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        EXPECT_TRUE(testing_support::storeAccount("0100123456000", "j1", "01"));
    }

    // A source-account form's amount field whose request is `word`, `before`, the digits and `after`,
    // answered with the text of `key`.
    AmountField formField(std::string name, std::function<std::shared_ptr<BKTableViewController>()> make,
                          testing_support::RowValue other, platform::IndexPath amount, int sendSection,
                          std::string word, std::string before, std::string after, std::string_view key) {
        return testing_support::answeredWithText(
            testing_support::tableAmountField(
                driver, std::move(name), std::move(make),
                platform::IndexPath{BKSourceAccountFormViewController::kAccountSection, 0},
                {std::move(other)}, amount, {sendSection, 0}),
            [word, before, after](std::string_view digits) {
                return request(word + before + std::string(digits) + after);
            },
            word, key);
    }

    static std::shared_ptr<BKTableViewController> fromStoryboard(std::string_view identifier) {
        return std::dynamic_pointer_cast<BKTableViewController>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier(std::string(identifier)));
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(AmountFieldsTest, EveryAmountGoesAsItsDigitsOrNotAtAll) {
    using SignedForm = BKSignedTransferFormViewController;
    using ToMobile = BKTransferToMobileViewController;
    using QrRequest = BKQrCodeTransferViewController;
    const platform::IndexPath destination{SignedForm::kTransferSection, SignedForm::kDestinationTag};
    const platform::IndexPath signedAmount{SignedForm::kTransferSection, SignedForm::kAmountTag};

    std::vector<AmountField> fields;
    fields.push_back(formField(
        "digital signature",
        [] { return fromStoryboard(BKDigitalSignatureFundTransferViewController::kIdentifier); },
        {destination, kRezaRial}, signedAmount, SignedForm::kSendSection, "ps1", " j1 " + kRezaRial + " ",
        " 3", "ps.signature.none"));
    fields.push_back(formField(
        "multi-signatory",
        [] {
            return std::dynamic_pointer_cast<BKTableViewController>(
                BKScreenCatalog::make(BKEnteghalDigaranEmzaDigitalStep1::kClassName));
        },
        {destination, kRezaRial}, signedAmount, SignedForm::kSendSection, "pl1", " j1 " + kRezaRial + " ",
        " 3", "ps.signature.none"));
    fields.push_back(formField(
        "transfer to a mobile number", [] { return fromStoryboard(ToMobile::kIdentifier); },
        {{ToMobile::kMobileSection, 0}, "09121110001"}, {ToMobile::kAmountSection, 0}, ToMobile::kSendSection,
        "tm1", " j1 +989121110001 ", "", "tm.mobile.unknown"));

    // Nothing is sent: the code drawn carries the digits. Its rule against what is no number is its own,
    // and it has no length rule.
    auto qrScreen = std::make_shared<std::shared_ptr<QrRequest>>();
    fields.push_back(testing_support::tableAmountField(
        driver, "QR transfer request",
        [qrScreen] {
            *qrScreen = std::dynamic_pointer_cast<QrRequest>(BKScreenCatalog::make(QrRequest::kClassName));
            return std::static_pointer_cast<BKTableViewController>(*qrScreen);
        },
        std::nullopt, {{{QrRequest::kDestinationSection, 1}, "0100123456000"}},
        {QrRequest::kPaymentSection, 0}, {QrRequest::kGenerateSection, 0}));
    fields.back().notANumber = BKLocalizedString("APPLICATION_UI_QRREQUEST_DIGITSONLY");
    fields.back().checkTaken = [qrScreen](std::string_view digits) {
        ASSERT_TRUE(*qrScreen);
        EXPECT_EQ((*qrScreen)->requestText(), "0/0100123456000/" + std::string(digits) + "//");
        EXPECT_EQ((*qrScreen)->codePanels().size(), 1u);
    };

    for (const auto& field : fields)
        testing_support::driveAmountField(driver, *network, field);
}

} // namespace
} // namespace amount_fields_test
