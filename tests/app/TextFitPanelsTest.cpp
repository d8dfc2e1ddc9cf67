// The panels a phone's screens open, seen open and filled with the longest texts they are given (the
// nearby map's branch, the branch finder's, the drop-down menu, the inbox's menu and reading panel, the
// saved-entry lists), and the forms and confirmations that word a whole IBAN, at every font size the
// settings offer, in English and in Persian: each text whole and apart from the others.
#include "banking/BKIBANConfirmationValues.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutStepTwoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutViewController.h"
#include "core/BKAmount.h"
#include "platform/view/MapView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "settings_info/BKAddressAnnotation.h"
#include "settings_info/BKBranchList.h"
#include "settings_info/BKGyroMapViewController.h"
#include "settings_info/BKMapViewController.h"
#include "settings_info/BKMessageViewController.h"
#include "testing/FormTyping.h"
#include "testing/NearbyMapFix.h"
#include "testing/TextEntry.h"
#include "tests/app/TextFitTestSupport.h"
#include "transfers/BKPayaTransferStepTwoViewController.h"
#include "ui/BKScreenFrame.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTheme.h"
#include "ui/VXButton.h"
#include "ui/VXTextField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace text_fit_panels_test {
namespace {

using TextFitPanelsTest = text_fit_test_support::TextFitTest;

// The map's panel shows a tapped branch's address on up to two lines above its telephone.
TEST_F(TextFitPanelsTest, TheNearbyMapShowsABranchsAddressAndTelephoneApartAtEveryFontSize) {
    atEveryLanguageAndSize([&](const std::string& where) {
        auto screen = std::dynamic_pointer_cast<BKGyroMapViewController>(
            BKInstantiateLanguageScreen(BKGyroMapViewController::kIdentifier));
        ASSERT_TRUE(screen);
        testing_support::showNearbyMapAfterFirstFix(driver, screen);
        // The branch in sight with the longest address.
        const auto& map = *screen->rotatingMap();
        const platform::MapAnnotation* longest = nullptr;
        std::size_t longestLength = 0;
        for (const auto& annotation : map.annotations()) {
            const auto* branch = dynamic_cast<const BKAddressAnnotation*>(annotation.get());
            if (branch && branch->address() && branch->address()->size() > longestLength &&
                map.viewForAnnotation(annotation.get())) {
                longest = annotation.get();
                longestLength = branch->address()->size();
            }
        }
        ASSERT_TRUE(longest);
        driver.tap(map.viewForAnnotation(longest));
        driver.advance(1);
        expectTextsWholeAndApart("the nearby map" + where);
    });
}

// The branch finder shows the found branch's address and telephone under the map: the branch with the
// longest of them, and the alert of a search with no code.
TEST_F(TextFitPanelsTest, TheBranchFinderShowsTheLongestBranchAndItsAlertAtEveryFontSize) {
    std::string longestCode;
    std::size_t longestLength = 0;
    for (const auto& line : BKReadBranchLines()) {
        const auto columns = BKBranchColumns(line);
        if (columns.size() <= BKBranchColumn::Telephone)
            continue;
        const std::size_t length =
            columns[BKBranchColumn::Address].size() + columns[BKBranchColumn::Telephone].size();
        if (length > longestLength && !columns[BKBranchColumn::Code].empty()) {
            longestLength = length;
            longestCode = columns[BKBranchColumn::Code];
        }
    }
    ASSERT_FALSE(longestCode.empty());
    atEveryLanguageAndSize([&](const std::string& where) {
        auto screen = std::dynamic_pointer_cast<BKMapViewController>(
            BKInstantiateLanguageScreen(BKMapViewController::kIdentifier));
        ASSERT_TRUE(screen);
        showPushed(screen);
        driver.tap(screen->buttonGo());
        driver.runUntilIdle();
        ASSERT_TRUE(driver.visibleAlert());
        expectTextsWholeAndApart("the branch finder's alert" + where);
        driver.tapAlertButton(0);

        testing_support::typeInto(driver, screen->branchCode(), longestCode);
        driver.tap(screen->buttonGo());
        driver.runUntilIdle();
        ASSERT_FALSE(driver.visibleAlert()) << longestCode;
        ASSERT_FALSE(screen->addressLabel()->text().empty());
        expectTextsWholeAndApart("the branch finder with branch " + longestCode + where);
    });
}

// The drop-down menu of the screen bases, opened from the bar's menu button: four entries on a plain
// screen's base and on a table screen's, three on the inbox.
TEST_F(TextFitPanelsTest, TheDropDownMenuShowsItsEntriesWholeAtEveryFontSize) {
    atEveryLanguageAndSize([&](const std::string& where) {
        for (const std::string identifier : {"transfertootherViewController", "settingViewController",
                                             BKMessageViewController::kIdentifier}) {
            const auto screen = BKInstantiateLanguageScreen(identifier);
            ASSERT_TRUE(screen) << identifier;
            showPushed(screen);
            const auto frame = std::dynamic_pointer_cast<BKScreenFrame>(screen);
            ASSERT_TRUE(frame && frame->imgmenu()) << identifier;
            driver.tap(frame->imgmenu());
            driver.advance(1);
            ASSERT_TRUE(frame->menuView() && !frame->menuView()->isHidden()) << identifier;
            // The menu lies over the screen's texts: its own are read.
            expectTextsWholeAndApartIn(*frame->menuView(), "the drop-down menu of " + identifier + where);
            expectMenuEntriesTappable(*frame, "the drop-down menu of " + identifier + where);
        }
    });
}

// The inbox with a stored reply: its type menu open, its list in the delete mode and the reply read
// again in its panel.
TEST_F(TextFitPanelsTest, TheInboxShowsItsMenuListAndPanelAtEveryFontSize) {
    ASSERT_TRUE(storeInboxReply());

    atEveryLanguageAndSize([&](const std::string& where) {
        const auto inbox = showInbox();
        ASSERT_TRUE(inbox);
        inbox->btnSearch_tap();
        driver.advance(1);
        expectTextsWholeAndApart("the inbox's type menu" + where);
        inbox->btnSearch_tap();
        driver.advance(1);

        inbox->btnEdit_tap();
        driver.advance(1);
        expectTextsWholeAndApart("the inbox in the delete mode" + where);
        inbox->btnEdit_tap();
        driver.advance(1);

        driver.tapRow(inbox->tableView(), {0, 0});
        driver.advance(1);
        expectTextsWholeAndApart("the inbox's reading panel" + where);
    });
}

// The two confirmations of an order to an IBAN word it in their header above the password rows, with the
// test bank's owner and, for the transfer, the bank's name: the header grows to the whole text.
TEST_F(TextFitPanelsTest, TheIBANConfirmationsWordTheOrderWholeAboveTheRowsAtEveryFontSize) {
    BKIBANConfirmationValues values;
    values.destinationSHEBA = "IR070900000000001234567890";
    values.paymentid = "-";
    values.amount = *BKAmount::fromDigits("2500000");
    values.accountNo = "0100123456000";
    values.AccountCode = "j1";
    values.customerName = "Nava Tehrani";
    atEveryLanguageAndSize([&](const std::string& where) {
        auto transfer = std::dynamic_pointer_cast<BKPayaTransferStepTwoViewController>(
            BKInstantiateLanguageScreen("payaTransferStepTwoViewController"));
        ASSERT_TRUE(transfer);
        transfer->setConfirmation(values);
        showPushed(transfer);
        expectTextsWholeAndApart("the IBAN transfer's confirmation" + where);

        auto loan = std::dynamic_pointer_cast<BKFacilitiesPaymentOutStepTwoViewController>(
            BKInstantiateLanguageScreen(BKFacilitiesPaymentOutStepTwoViewController::kIdentifier));
        ASSERT_TRUE(loan);
        loan->setConfirmation(values);
        showPushed(loan);
        expectTextsWholeAndApart("the other-bank loan's confirmation" + where);
    });
}

// The other-bank loan form with a whole IBAN and an amount in its fields: the longest numbers a form's
// field shows stay apart from their captions.
TEST_F(TextFitPanelsTest, TheLoanFormShowsATypedIBANApartFromItsCaptionAtEveryFontSize) {
    atEveryLanguageAndSize([&](const std::string& where) {
        auto form = std::dynamic_pointer_cast<BKFacilitiesPaymentOutViewController>(
            BKInstantiateLanguageScreen(BKFacilitiesPaymentOutViewController::kIdentifier));
        ASSERT_TRUE(form);
        showPushed(form);
        for (const auto& [tag, value] :
             {std::pair{BKFacilitiesPaymentOutViewController::kIBANTag, "030990000000005566778899"},
              std::pair{BKFacilitiesPaymentOutViewController::kAmountTag, "1500000000"}}) {
            auto field = form->fieldWithTag(tag);
            ASSERT_TRUE(field);
            testing_support::pasteText(*field, value);
        }
        form->view()->endEditing(true);
        driver.advance(1);
        expectTextsWholeAndApart("the other-bank loan form with an IBAN" + where);
    });
}

// The saved-entry list of every kind, opened over a form: its title between Cancel and OK, and the saved
// cards, accounts and IBANs, the longest of their kinds beside their names, each number whole.
TEST_F(TextFitPanelsTest, TheSavedEntryListsShowTheirTitlesAndTheLongestEntriesWholeAtEveryFontSize) {
    atEveryLanguageAndSize([&](const std::string& where) {
        for (const std::int32_t type :
             {BKSearchTableViewController::kTypeCard, BKSearchTableViewController::kTypeAccount,
              BKSearchTableViewController::kTypeIBAN, BKSearchTableViewController::kTypeLoan,
              BKSearchTableViewController::kTypeBill}) {
            const auto form = platform::ViewController::make<platform::ViewController>();
            const auto list = presentSavedEntryList(*form, type);
            ASSERT_TRUE(list);
            list->view()->endEditing(true);
            driver.advance(1);
            expectTextsWholeAndApart("the saved-entry list of kind " + std::to_string(type) + where);
            form->dismissViewControllerAnimated(false);
            driver.advance(1);
        }
    });
}

} // namespace
} // namespace text_fit_panels_test
