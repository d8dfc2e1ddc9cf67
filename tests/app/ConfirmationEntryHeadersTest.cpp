// A confirmation's header over its entry rows names what those rows ask for, never the account password
// or token that other transfers are confirmed with: the card-to-card confirmation its card's second
// password and CVV2 (and the expiry date for another bank's card), the special payment its card's second
// password (under a summary that speaks of a payment) and the special payment's form its identifiers
// and card. In both languages.
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "payments/BKSpecialPaymentScreens.h"
#include "platform/view/ViewController.h"
#include "tests/ui/ScreenTestSupport.h"
#include "transfers/BKCardToCardConfirmation.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace confirmation_entry_headers_test {
namespace {

using OpenScreen = std::function<std::shared_ptr<platform::ViewController>()>;

std::shared_ptr<platform::ViewController> cardToCard(const std::string& destination) {
    auto screen = BKInstantiateLanguageScreen(BKCardToCardConfirmationScreen::kIdentifier);
    auto role = std::dynamic_pointer_cast<BKCardToCardConfirmationScreen>(screen);
    if (!role)
        return nullptr;
    BKCardToCardConfirmation values;
    values.srcCard = "6045551012345670";
    values.srcCardToken = "9955000000000001";
    values.destCard = destination;
    values.amount = BKAmount::fromDigits("2500000").value();
    values.DestinationCardOwner = "Nava Tehrani";
    role->setConfirmation(std::move(values));
    return screen;
}

std::shared_ptr<platform::ViewController> specialPayment() {
    auto screen = BKInstantiateLanguageScreen(BKSpecialPaymentConfirmationScreen::kIdentifier);
    auto role = std::dynamic_pointer_cast<BKSpecialPaymentConfirmationScreen>(screen);
    if (!role)
        return nullptr;
    role->setInquiry({"6045551012345670", "1002", "7788", "450000", "City", "Parking", "March"});
    return screen;
}

class ConfirmationEntryHeadersTest : public ScreenTest {};

TEST_F(ConfirmationEntryHeadersTest, EachHeaderNamesWhatItsRowsAskFor) {
    const struct {
        const char* screen;
        OpenScreen open;
        const char* shownKey;
    } cases[] = {
        {"card to another bank's card", [] { return cardToCard("9900110000000017"); },
         "APPLICATION_UI_CONFIRM_WITH_CARD_EXPIRY"},
        {"card to a card of this bank", [] { return cardToCard("6045553011122233"); },
         "APPLICATION_UI_CONFIRM_WITH_CARD_CVV2"},
        {"special payment confirmation", specialPayment,
         "APPLICATION_UI_CONFIRM_PAYMENT_WITH_SECOND_PASSWORD"},
        // Its summary's caption speaks of the payment it is, not of a transfer.
        {"special payment confirmation's summary", specialPayment, "APPLICATION_UI_CHECK_PAYMENT"},
        {"special payment form",
         [] { return BKInstantiateLanguageScreen("specialBillPaymentViewController"); },
         "APPLICATION_UI_SPECIALPAYMENT_ENTER_IDS"},
    };
    for (const int language : {0, 1}) {
        BKUtility::sharedUtility().setLanguage(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.screen) + (language == 1 ? " in English" : " in Persian"));
            auto screen = c.open();
            ASSERT_TRUE(screen);
            driver.showScreen(screen);
            EXPECT_TRUE(driver.findText(BKLocalizedString(c.shownKey)));
            EXPECT_FALSE(driver.findText(BKLocalizedString("APPLICATION_UI_STEP1PART2")))
                << "the account password or token is not what this screen asks for";
        }
    }
}

} // namespace
} // namespace confirmation_entry_headers_test
