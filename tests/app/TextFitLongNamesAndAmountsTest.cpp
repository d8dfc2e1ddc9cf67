// The confirmations and receipts that repeat a name the bank sends or an amount she typed, each filled with
// a name of 70 characters (in Latin letters and in Persian ones) and the largest amount the forms take, 15
// digits (worded with its currency where the screen words it), in English and in Persian, at 14 and 20
// points on a phone and a tablet and at the tablet's largest size: the name and the amount show whole, as
// the shown-text reader finds them, and every other text of the screen whole and apart (no grown row lies
// over the rows below it).
#include "banking/BKTransferReceiptTableViewController.h"
#include "cards/BKATMTicketReceiptViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentInStepTwoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutStepTwoViewController.h"
#include "cheques_loans_insurance/BKGeneralFacilityInfoController.h"
#include "cheques_loans_insurance/BKInsurancePayoutReceiptTableViewController.h"
#include "core/BKAmount.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "mobile_qr_transfers/BKSignedTransferConfirmation.h"
#include "mobile_qr_transfers/BKTransferToMobileConfirmation.h"
#include "payments/BKBillPaymentStepTwoViewController.h"
#include "payments/BKSpecialPaymentScreens.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/ViewController.h"
#include "testing/ShownTexts.h"
#include "tests/app/TextFitTestSupport.h"
#include "transfers/BKAccountToCardConfirmation.h"
#include "transfers/BKCardToCardConfirmation.h"
#include "transfers/BKPayaTransferConfirmation.h"
#include "transfers/BKTransferToOtherConfirmation.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace text_fit_long_names_and_amounts_test {
namespace {

using text_fit_test_support::TextFitTest;

// The longest names the bank may send, 70 characters each.
const std::string kLatinName = "Seyed Mohammad Hossein Tabatabaei Nejad Esfahani Rezaei Karimi Mousavi";
// The Persian counterpart of kLatinName; the test shows each screen once with each of the two
// names, so a name in Persian letters is laid out and checked on the same screens as the Latin
// one.
const std::string kPersianName = "سید محمدحسین طباطبایی نژاد اصفهانی رضایی کریمی موسوی شیرازی قزوینی پور";
// The largest amount the forms take, and its groups as every screen writes them.
constexpr const char* kAmountDigits = "987654321098765";
// The fifteen digits of kAmountDigits split into threes from the right, giving five groups;
// expectShownWhole looks for this exact substring, so a screen that writes the amount any other
// way fails as not shown rather than as cut.
constexpr const char* kGroupedAmount = "987,654,321,098,765";
// A source account held in the currency with the longest name, whose amounts are worded.
constexpr const char* kDirhamAccount = "0100123458140";
// transferToAnotherAccount compares its source with this value: this account gets the grouped
// digits, and any other source, such as kDirhamAccount, gets the worded amount.
constexpr const char* kRialAccount = "0100123456000";

// What a screen is filled with: the name, and the amount as the screen shows it, each to be found whole.
struct Filling {
    std::string name;
    std::string amount;
};

// Returns whatever the utility makes of the fifteen digits with the given currency and an empty
// third argument; the dirham rows use the result both as the text they expect and, for the
// receipt, as the text they pass in.
std::string worded(const std::string& currency) {
    return BKUtility::sharedUtility().getAmountConsideringCurrencyEnteghalVajhwithAndAnd(currency,
                                                                                         kAmountDigits, "");
}

// Dereferences fromDigits' result unchecked, so it relies on the fifteen digits being accepted;
// each call builds a fresh BKAmount for the confirmation being filled.
BKAmount amount() {
    return *BKAmount::fromDigits(kAmountDigits);
}

// A screen of the language's storyboard, given its values by `fill` through the role its form sees.
template <class Role, class Fill>
std::shared_ptr<platform::ViewController> made(std::string_view identifier, Fill fill) {
    // Takes the screen from the storyboard of the language in force, so it must run after
    // chooseLanguageAndSize; the test makes every screen inside its language loop for that reason.
    auto screen = BKInstantiateLanguageScreen(identifier);
    // A storyboard screen that is not a Role leaves `role` null; made then returns nullptr, and
    // the test's ASSERT_TRUE(filled) reports which screen and setting failed.
    auto* role = dynamic_cast<Role*>(screen.get());
    if (!role)
        return nullptr;
    // The values go in before made returns, so they are in place before the test pushes the screen
    // onto the window and checks its layout.
    fill(*role);
    return screen;
}

// One row of kScreens: the label used in failure messages and in deciding whether the name is
// checked, and a maker that also writes into its second argument the exact text the test then
// searches for.
struct Screen {
    // Besides naming the screen in messages, this label decides the name check: a label holding
    // "bill" or "withdrawal" skips it, because those makers ignore the name.
    const char* name;
    // The screen filled with `name`; gives the amount it shows.
    std::shared_ptr<platform::ViewController> (*make)(const std::string& name, std::string& shownAmount);
};

// Shared by the first two rows of kScreens, which differ only in `source`; the amount set on the
// form is the same BKAmount either way, and only the expected text changes.
std::shared_ptr<platform::ViewController> transferToAnotherAccount(const std::string& name,
                                                                   std::string& shown, const char* source) {
    // Builds a std::string so the contents are compared; comparing the two char pointers would
    // compare addresses.
    const bool rial = std::string(source) == kRialAccount;
    // For a rial source the screen is expected to show "987,654,321,098,765"; for any other
    // source, what worded("14") returns.
    shown = rial ? kGroupedAmount : worded("14");
    // The lambda captures `name` and `source` by reference, which holds because made calls it
    // before this function returns; the name goes in as the destination account's owner.
    return made<BKTransferToOtherConfirmationScreen>("transfertoothertwoViewController", [&](auto& screen) {
        screen.setConfirmation({.accountNumber = source,
                                .accountCode = "j1",
                                .destinationAccountNumber = "0100765432000",
                                .amount = amount(),
                                .tokenOrPin = "0",
                                .destAccountOwner = name,
                                .tokenArray = std::nullopt});
    });
}

// The transfer receipt of a transfer from `sourceKind` to `destinationKind`, the amount as the bank
// reports it: worded with its unit from a card or an account of a currency, the grouped digits of rial
// under a caption that names the rial.
std::shared_ptr<platform::ViewController> transferReceipt(const std::string& name,
                                                          const std::string& amountText, int sourceKind,
                                                          const std::string& source, int destinationKind,
                                                          const std::string& destination) {
    // Casts to the concrete receipt class, not to a role as made does, because its setters are
    // called directly; a screen of another class yields null and so nullptr.
    auto receipt = std::dynamic_pointer_cast<BKTransferReceiptTableViewController>(
        BKInstantiateLanguageScreen("transferReceiptTableViewController"));
    if (!receipt)
        return nullptr;
    // Source kind and source number are given in pairs, as are destination kind and number below;
    // the rows pass kAccount, kCard or kIBAN for the kinds.
    receipt->setSrcTransferType(sourceKind);
    receipt->setSource(source);
    receipt->setDestTransferType(destinationKind);
    receipt->setDestination(destination);
    receipt->setOwnerName(name);
    // Passed as given: raw digits for the rial account rows, the worded amount for the dirham row,
    // grouped digits with the rial's word for the card row; the expected text is chosen per row to
    // match.
    receipt->setAmount(amountText);
    // A fixed trace number and time fill the receipt's other rows, so the layout check covers a
    // fully filled receipt.
    receipt->setTraceNo("700123");
    receipt->setTime("1403/05/21 10:30:15");
    return receipt;
}

// Twenty screens; the test shows each with both names at every language and size, so 40 screens
// are shown and checked per language and size.
const Screen kScreens[] = {
    {"the confirmation of a transfer to another account",
     [](const std::string& name, std::string& shown) {
         // The rial source: expects the grouped digits.
         return transferToAnotherAccount(name, shown, kRialAccount);
     }},
    {"the confirmation of a transfer to another account from a dirham account",
     [](const std::string& name, std::string& shown) {
         // The dirham source: expects the worded amount, the longest amount text of the transfer
         // confirmations.
         return transferToAnotherAccount(name, shown, kDirhamAccount);
     }},
    {"the account-to-card confirmation",
     [](const std::string& name, std::string& shown) {
         // Every confirmation below but the dirham one is expected to show the grouped digits of
         // the BKAmount it is given.
         shown = kGroupedAmount;
         return made<BKAccountToCardConfirmationScreen>(
             "transferAccountToCardStepTwoViewController", [&](auto& screen) {
                 screen.setConfirmation({.accountNumber = kRialAccount,
                                         .accountCode = "j1",
                                         .destinationAccountNumber = "0100765432000",
                                         .destinationCardNumber = "6045551012345670",
                                         .amount = amount(),
                                         .tokenOrPin = "0",
                                         .destinationCardOwner = name,
                                         .tokenArray = std::nullopt});
             });
     }},
    {"the card-to-card confirmation",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         return made<BKCardToCardConfirmationScreen>(
             BKCardToCardConfirmationScreen::kIdentifier, [&](auto& screen) {
                 // Only the card owner carries the name here; the card numbers are fixed
                 // sixteen-digit values.
                 screen.setConfirmation({.srcCard = "6045551012345670",
                                         .srcCardToken = "9955000000000001",
                                         .destCard = "9900110000000017",
                                         .amount = amount(),
                                         .DestinationCardOwner = name});
             });
     }},
    {"the IBAN transfer's confirmation",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         return made<BKPayaTransferConfirmationScreen>(
             "payaTransferStepTwoViewController", [&](auto& screen) {
                 // An empty payment identifier; the name goes in as the customer's name.
                 screen.setConfirmation({.destinationSHEBA = "IR070900000000001234567890",
                                         .paymentid = "",
                                         .amount = amount(),
                                         .accountNo = kRialAccount,
                                         .AccountCode = "j1",
                                         .customerName = name,
                                         .tokenOrPin = "0",
                                         .tokenArray = std::nullopt});
             });
     }},
    {"the confirmation of a transfer to a mobile number",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         return made<BKTransferToMobileConfirmationScreen>(
             BKTransferToMobileConfirmationScreen::kIdentifier, [&](auto& screen) {
                 // No account object is given, only its code and number; the name is the mobile
                 // number's owner.
                 screen.setConfirmation({.accountCode = "j1",
                                         .accountNumber = kRialAccount,
                                         .account = nullptr,
                                         .destinationMobileNumber = "09121234567",
                                         .destinationMobileOwner = name,
                                         .destinationAccounts = {"0100765432000"},
                                         .amount = amount(),
                                         .tokenOrPinFlag = "0",
                                         .tokenArray = std::nullopt});
             });
     }},
    {"the signed transfer's confirmation",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         // The same screen type under two storyboard identifiers: this row and the next fill both
         // with identical values, so each layout is checked.
         return made<BKSignedTransferConfirmationScreen>("digaranDigital2", [&](auto& screen) {
             screen.setTransfer({.AccountCode = "1",
                                 .AccountNumber = kRialAccount,
                                 .Amount = amount(),
                                 .Accuont = nullptr,
                                 .DestinationAccountNumber = "0100765432000",
                                 .tokenOrPin = "0",
                                 .destAccountOwner = name});
         });
     }},
    {"the digitally signed transfer's confirmation",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         return made<BKSignedTransferConfirmationScreen>(
             "digitalSignatureFundTransferStep2Controller", [&](auto& screen) {
                 screen.setTransfer({.AccountCode = "1",
                                     .AccountNumber = kRialAccount,
                                     .Amount = amount(),
                                     .Accuont = nullptr,
                                     .DestinationAccountNumber = "0100765432000",
                                     .tokenOrPin = "0",
                                     .destAccountOwner = name});
             });
     }},
    {"the confirmation of another bank's loan payment",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         return made<BKFacilitiesPaymentOutStepTwoViewController>(
             "facilitiesPaymentOutStepTwoViewController", [&](auto& screen) {
                 // Filled with the same fields and values as the IBAN transfer's confirmation, so
                 // the two layouts are checked against one filling.
                 screen.setConfirmation({.destinationSHEBA = "IR070900000000001234567890",
                                         .paymentid = "",
                                         .amount = amount(),
                                         .accountNo = kRialAccount,
                                         .AccountCode = "j1",
                                         .customerName = name,
                                         .tokenOrPin = "0",
                                         .tokenArray = std::nullopt});
             });
     }},
    {"the loan fee's confirmation",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         // This form takes its values through single setters; the amount goes in as the available
         // amount, the name as the customer's.
         return made<BKFacilitiesPaymentInStepTwoViewController>("facilitiespaymentinsteptowViewController",
                                                                 [&](auto& screen) {
                                                                     screen.setAccountCode("j1");
                                                                     screen.setFacilitiesID("6112345678901");
                                                                     screen.setAvailableAmount(amount());
                                                                     screen.setCustomerName(name);
                                                                 });
     }},
    {"the loan's details",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         return made<BKGeneralFacilityInfoController>("generalFacilityInfoController", [&](auto& screen) {
             // Titles and values pair by position: facility number, owner, and two amounts, so the
             // grouped amount appears twice and expectShownWhole checks the first text holding it.
             screen.setTitles({"APPLICATION_UI_FACILITIESNUMBER", "APPLICATION_UI_FACILITIESOWNER",
                               "APPLICATION_UI_AMOUNT_JARI", "APPLICATION_UI_ALLREMAINAMOUNT"});
             screen.setValues({"6112345678901", name, kGroupedAmount, kGroupedAmount});
             screen.setAccountCode("j1");
         });
     }},
    {"the special payment's confirmation",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         return made<BKSpecialPaymentConfirmationScreen>(
             BKSpecialPaymentConfirmationScreen::kIdentifier, [&](auto& screen) {
                 // The name goes into both the organisation and the service name, so two texts
                 // hold it; expectShownWhole checks the first one it finds.
                 screen.setInquiry({.cardNumber = "6045551012345670",
                                    .serviceID = "12345",
                                    .paymentID = "67890",
                                    .amount = kGroupedAmount,
                                    .orgName = name,
                                    .serviceName = name,
                                    .desc = "-"});
             });
     }},
    {"the bill payment's confirmation",
     [](const std::string&, std::string& shown) {
         // The name parameter is unnamed and unused; the test skips the name check here because
         // the label holds "bill".
         shown = kGroupedAmount;
         return made<BKBillPaymentStepTwoViewController>("billPaymentStepTwoViewController",
                                                         [&](auto& screen) {
                                                             screen.setAccountNumber(kRialAccount);
                                                             screen.setBillID("1234567890123");
                                                             screen.setPaymentID("1234567890123");
                                                             screen.setAmount(kGroupedAmount);
                                                             screen.setBillType("APPLICATION_UI_BILLTYPE");
                                                         });
     }},
    {"the receipt of a transfer between accounts",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         // Passes the raw fifteen digits but expects the grouped ones, so the receipt must group
         // the amount itself for the check to find it.
         return transferReceipt(name, kAmountDigits, BKTransferReceiptTableViewController::kAccount,
                                kRialAccount, BKTransferReceiptTableViewController::kAccount,
                                "0100765432000");
     }},
    {"the receipt of a transfer from a dirham account",
     [](const std::string& name, std::string& shown) {
         // The worded amount is both passed to the receipt and expected back unchanged.
         shown = worded("14");
         return transferReceipt(name, shown, BKTransferReceiptTableViewController::kAccount, kDirhamAccount,
                                BKTransferReceiptTableViewController::kAccount, "0100765432000");
     }},
    {"the receipt of a card-to-card transfer",
     [](const std::string& name, std::string& shown) {
         // Grouped digits, a space and the localized word for rial, passed and expected as one
         // text.
         shown = std::string(kGroupedAmount) + " " + BKLocalizedString("rial");
         return transferReceipt(name, shown, BKTransferReceiptTableViewController::kCard, "6045551012345670",
                                BKTransferReceiptTableViewController::kCard, "9900110000000017");
     }},
    {"the receipt of a transfer to an IBAN",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         // Raw digits in, grouped digits expected, as for the receipt between accounts; here the
         // destination is an IBAN.
         return transferReceipt(name, kAmountDigits, BKTransferReceiptTableViewController::kAccount,
                                kRialAccount, BKTransferReceiptTableViewController::kIBAN,
                                "IR070900000000001234567890");
     }},
    {"the insurance payment's receipt",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         // Cast to the concrete receipt for its setters; null when the storyboard gives another
         // class.
         auto receipt = std::dynamic_pointer_cast<BKInsurancePayoutReceiptTableViewController>(
             BKInstantiateLanguageScreen("insurancePayoutReceiptTableViewController"));
         // Returns an empty pointer of the base type so both of the lambda's returns have one
         // type.
         if (!receipt)
             return std::shared_ptr<platform::ViewController>();
         receipt->setSource(kRialAccount);
         receipt->setInsuranceName(name);
         receipt->setInsuranceId("1234567890");
         // Raw digits in, grouped digits expected, so this receipt too must group the amount.
         receipt->setAmount(kAmountDigits);
         receipt->setTime("1403/05/21 10:30:15");
         receipt->setTraceNo("700123");
         // Cast back up to the base type the Screen's maker returns.
         return std::static_pointer_cast<platform::ViewController>(receipt);
     }},
    {"the special payment's receipt",
     [](const std::string& name, std::string& shown) {
         shown = kGroupedAmount;
         return made<BKSpecialPaymentReceiptScreen>(BKSpecialPaymentReceiptScreen::kIdentifier,
                                                    [&](auto& screen) {
                                                        // The name fills both the bank's and the
                                                        // organisation's name; the card number is given
                                                        // already masked.
                                                        screen.setReceipt({.amount = kGroupedAmount,
                                                                           .date = "1403/05/21",
                                                                           .trace = "700123",
                                                                           .serviceId = "12345",
                                                                           .settlementId = "67890",
                                                                           .paymentPin = "123456",
                                                                           .cardNo = "604555******5670",
                                                                           .bankName = name,
                                                                           .smsContent = "",
                                                                           .orgName = name});
                                                    });
     }},
    {"the cardless withdrawal's receipt",
     [](const std::string&, std::string& shown) {
         // No name reaches this receipt; the label's "withdrawal" makes the test skip the name
         // check.
         shown = kGroupedAmount;
         auto receipt = std::dynamic_pointer_cast<BKATMTicketReceiptViewController>(
             BKInstantiateLanguageScreen(BKATMTicketReceiptViewController::kIdentifier));
         if (!receipt)
             return std::shared_ptr<platform::ViewController>();
         receipt->setSourceCard("6045551012345670");
         receipt->setAmount(kGroupedAmount);
         receipt->setWithdrawCode("1234567890");
         receipt->setExpireTime("1403/05/22 10:30");
         receipt->setTransactionDate("1403/05/21 10:30");
         return std::static_pointer_cast<platform::ViewController>(receipt);
     }},
};

// The test's parameter: its name goes into failure messages and the instantiated test's name, and
// its function builds the profile the fixture lays screens out for.
struct Device {
    const char* name;
    platform::DeviceProfile (*profile)();
};

class TextFitLongNamesAndAmountsTest : public TextFitTest, public ::testing::WithParamInterface<Device> {
protected:
    // The profile is fixed in the constructor, before any screen is made or laid out.
    TextFitLongNamesAndAmountsTest() : TextFitTest(GetParam().profile()) {}

    // 14 and 20 points, and the largest size offered when it is larger.
    std::vector<std::int64_t> sizes() const {
        // For example, if the largest size offered is 20 or less the sizes are {14, 20}; if it
        // were 28, they would be {14, 20, 28}.
        std::vector<std::int64_t> sizes{14, 20};
        if (largestOfferedSize > 20)
            sizes.push_back(largestOfferedSize);
        return sizes;
    }

    // Fails unless a text the window shows holds `value` and shows whole.
    void expectShownWhole(const std::string& value, const std::string& where) const {
        // Reads only the texts on the key window, so the screen must already be shown; the test
        // calls this after showPushed.
        const auto texts = testing_support::shownTexts(*driver.keyWindow());
        // Takes the first text that contains `value` as a substring, so the value may sit inside a
        // longer text, such as an amount followed by its currency.
        const auto holding =
            std::find_if(texts.begin(), texts.end(), [&](const testing_support::ShownText& text) {
                return text.text.find(value) != std::string::npos;
            });
        // ASSERT_NE returns only from this helper; the test goes on with its next checks for the
        // same screen.
        ASSERT_NE(holding, texts.end()) << where << ": \"" << value << "\" is not shown";
        // An empty `cut` means the text shows whole; otherwise the message gives the full text
        // that was cut.
        EXPECT_EQ(holding->cut, "") << where << ": \"" << holding->text << "\"";
    }
};

TEST_P(TextFitLongNamesAndAmountsTest, TheNameAndTheAmountShowWholeAndTheRowsBelowStayClear) {
    // Languages form the outer loop, so each language's storyboards are used for all sizes before
    // the next language.
    for (const auto& language : text_fit_test_support::kLanguages) {
        for (const std::int64_t size : sizes()) {
            // Set before any screen of this language and size is made, since
            // BKInstantiateLanguageScreen picks the storyboard of the language chosen.
            chooseLanguageAndSize(language, size);
            for (const auto& screen : kScreens) {
                // Each screen is made afresh for each name, so a screen is never refilled after it
                // has been shown.
                for (const bool latin : {true, false}) {
                    const std::string& name = latin ? kLatinName : kPersianName;
                    const std::string where = std::string(screen.name) + " with " +
                                              (latin ? "a Latin" : "a Persian") + " name" +
                                              at(language, size) + " on a " + GetParam().name;
                    // Left empty here and written by the row's maker with the text it expects the
                    // screen to show.
                    std::string shownAmount;
                    const auto filled = screen.make(name, shownAmount);
                    // ASSERT_TRUE ends the whole test at the first screen that could not be made,
                    // naming it.
                    ASSERT_TRUE(filled) << where;
                    // The screen is pushed over the one before, as a customer reaches it, and then
                    // laid out on the window.
                    showPushed(filled);
                    // Checks every text of the screen whole and apart, so a row grown by the long
                    // name or amount must not overlap the rows below it.
                    expectTextsWholeAndApart(where);
                    // The amount is checked on every screen, whatever its label.
                    expectShownWhole(shownAmount, where);
                    // A screen without the bank's name shows the amount alone.
                    if (std::string(screen.name).find("bill") == std::string::npos &&
                        std::string(screen.name).find("withdrawal") == std::string::npos)
                        expectShownWhole(name, where);
                    // Alerts are closed before the next screen is made and shown.
                    closeAlerts();
                }
            }
        }
    }
}

// Runs the whole test once per device, on a phone and on a tablet.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, TextFitLongNamesAndAmountsTest,
                         ::testing::Values(Device{"phone", &platform::DeviceProfile::phone},
                                           Device{"tablet", &platform::DeviceProfile::tablet}),
                         [](const ::testing::TestParamInfo<Device>& info) {
                             // The device's name becomes the suffix of each instantiated test's
                             // name, so "phone" and "tablet" tell the two runs apart in results.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace text_fit_long_names_and_amounts_test
