// The screens whose texts are the bank's answer or an order, and the lists, menus and fields whose texts
// change with what she stored or types, on a phone and on a tablet, each at every size its theme screen
// offers (or at the largest, where the texts have the least room), in English and in Persian: each text
// whole and apart, captions beside their values at a readable size, and a number typed in sight.
#include "accounts/BKAccountBillsService.h"
#include "accounts/BKAccountBillsViewController.h"
#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKCalculateBinViewController.h"
#include "accounts/BKGetIBANNameService.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKAmount.h"
#include "core/BKLocalization.h"
#include "core/BKReply.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "onboarding/BKInitialSettingsAccountListViewController.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/BarAppearance.h"
#include "platform/view/Control.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/ScrollView.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewController.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/TextView.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"
#include "settings_info/BKAddAutoCompleteViewController.h"
#include "settings_info/BKDeleteAutoCompletesViewController.h"
#include "settings_info/BKEditAutoCompleteViewController.h"
#include "settings_info/BKMessageReadingPanel.h"
#include "settings_info/BKMessageViewController.h"
#include "testing/EveryScreen.h"
#include "testing/FormTyping.h"
#include "testing/ShownTexts.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/app/TextFitTestSupport.h"
#include "transfers/BKAccountToCardConfirmation.h"
#include "transfers/BKCardToCardConfirmation.h"
#include "ui/BKAccountManagementCell.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKReceiptTableViewController.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKScreenFrame.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"
#include "ui/BKTileMenuViewController.h"
#include "ui/BKTransferCell.h"
#include "ui/VXButton.h"
#include "ui/VXStyledAlertView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace text_fit_on_every_device_test {
namespace {

using text_fit_test_support::kLanguages;
using text_fit_test_support::kSizeRounding;
using text_fit_test_support::kTextGap;
using text_fit_test_support::kTouchingSlack;
using text_fit_test_support::longestNumberOf;
using text_fit_test_support::TextFitTest;
using text_fit_test_support::typeLongestNumbers;

// How much of what lies behind `view` the backgrounds of `view` and of the views around it, up to
// `panel`, hide, each as opaque as its colour and the views it lies in let it be: 1 when nothing of it
// shows through.
double hiddenBehind(const platform::View& view, const platform::View& panel) {
    double through = 1;
    for (const platform::View* v = &view; v; v = v == &panel ? nullptr : v->superview().get()) {
        double opacity = v->backgroundColor() ? v->backgroundColor()->alpha() : 0;
        for (const platform::View* around = v; around; around = around->superview().get())
            opacity *= around->alpha();
        through *= 1 - opacity;
    }
    return 1 - through;
}

// Fails unless `field`, being typed into, shows the whole of what it holds as far as its room goes, with
// its end, the digits typed last and the caret, inside it.
void expectTypedNumberInSight(platform::TextField& field, const std::string& where) {
    ASSERT_TRUE(field.isEditing() && field.window()) << where;
    const auto shown = testing_support::shownTexts(*field.window());
    const auto text =
        std::find_if(shown.begin(), shown.end(), [&](const auto& each) { return each.view == &field; });
    ASSERT_NE(text, shown.end()) << where << ": the typed number is out of sight";
    EXPECT_EQ(text->text, field.displayedText()) << where;
    EXPECT_EQ(text->cut, "") << where << ": \"" << text->text << "\" while typed";
}

// The screens whose texts are the bank's answer or an order, on a phone and on a tablet, each at every
// size its theme screen offers.
struct Device {
    const char* name;
    platform::DeviceProfile (*profile)();
};

class TextFitOnEveryDeviceTest : public TextFitTest, public ::testing::WithParamInterface<Device> {
protected:
    TextFitOnEveryDeviceTest() : TextFitTest(GetParam().profile()) {}

    // `where` with the device named.
    static std::string on(const std::string& where) { return where + " on a " + GetParam().name; }
};

// The statement of an account whose balance runs to hundreds of billions: its header of two lines keeps
// off the screen's edges.
TEST_P(TextFitOnEveryDeviceTest, TheStatementShowsItsHeaderWholeAtEveryFontSize) {
    const auto packed = [](std::string_view digits) {
        return test_bank::packMarkedDigitPairs(digits).value_or("");
    };
    const std::string reply = "trn0|" + packed("125000000000") + "|101" + packed("0312250000") + "-|102" +
                              packed("03140") + "+|" + packed("0100001234567") + "|+|";
    atEveryLanguageAndSize([&](const std::string& where) {
        auto form = std::dynamic_pointer_cast<BKAccountBillsViewController>(
            BKInstantiateLanguageScreen("billsViewController"));
        ASSERT_TRUE(form);
        showPushed(form);
        auto statement = BKAccountBillsService::create();
        statement->setReceipt(true);
        statement->report(*form, statement->decode(BKReadReply(BKReplyReading::Standard, 200, reply)));
        driver.advance(1);
        ASSERT_EQ(driver.visibleScreen()->className(), "BKBillReceiptTableViewController");
        expectTextsWholeAndApart(on("the statement" + where));
    });
}

// About, opened from the drop-down menu, shows the support address whole.
TEST_P(TextFitOnEveryDeviceTest, AboutShowsTheSupportAddressWholeAtEveryFontSize) {
    atEveryLanguageAndSize([&](const std::string& where) {
        const auto screen = BKInstantiateLanguageScreen("transfertootherViewController");
        ASSERT_TRUE(screen);
        showPushed(screen);
        const auto frame = std::dynamic_pointer_cast<BKScreenFrame>(screen);
        ASSERT_TRUE(frame && frame->imgmenu());
        driver.tap(frame->imgmenu());
        driver.advance(1);
        driver.tapText(BKLocalizedString("APPLICATION_UI_ABOUTUS"));
        driver.advance(1);
        const std::string contact = BKLocalizedString("APPLICTION_UI_CONTACTINFO");
        ASSERT_TRUE(driver.findView([&](const platform::View& view) {
            const auto* label = dynamic_cast<const platform::Label*>(&view);
            return label && label->text().find(contact) != std::string::npos;
        }));
        expectTextsWholeAndApart(on("about" + where));
    });
}

// The IBAN calculator with an account's IBAN and its owner's name in its panel: the IBAN whole on its
// line and the panel clear of the calculate row.
TEST_P(TextFitOnEveryDeviceTest, TheIBANCalculatorShowsItsResultWholeAtEveryFontSize) {
    atEveryLanguageAndSize([&](const std::string& where) {
        auto calculator = std::dynamic_pointer_cast<BKCalculateBinViewController>(
            BKInstantiateLanguageScreen("calculateBinViewController"));
        ASSERT_TRUE(calculator);
        showPushed(calculator);
        testing_support::typeInto(driver, calculator->accountField(), "0100123456000");
        calculator->view()->endEditing(true);
        driver.tapRow(calculator->tableView(), {1, 0});
        driver.advance(1);
        ASSERT_TRUE(calculator->bejayeAlert());
        auto owner = BKGetIBANNameService::create();
        owner->report(*calculator,
                      owner->decode(BKReadReply(BKReplyReading::Standard, 200, "acn0|Sara Ahmadi|")));
        driver.advance(1);
        expectTextsWholeAndApart(on("the IBAN calculator with its result" + where));
    });
}

// A new saved number in the places that name it: the add screen's field of each kind of bank number, the
// longest of the kind typed into it (the digits typed last in sight while typed, the whole number once
// left), and an IBAN as printed in the sentence of the transfer receipt's save dialog, where it wraps
// between its groups.
TEST_P(TextFitOnEveryDeviceTest, ANewSavedNumberShowsWholeWhereItIsTypedAndWhereItIsSavedAtEveryFontSize) {
    atEveryLanguageAndSize([&](const std::string& where) {
        auto add = std::dynamic_pointer_cast<BKAddAutoCompleteViewController>(
            BKInstantiateLanguageScreen(BKAddAutoCompleteViewController::kIdentifier));
        ASSERT_TRUE(add);
        showPushed(add);
        for (const auto& [kind, number] : {std::pair{NumberStorage::Card, BKFormNumber::Card},
                                           std::pair{NumberStorage::AccountNumber, BKFormNumber::Account},
                                           std::pair{NumberStorage::IBAN, BKFormNumber::IBAN}}) {
            const std::string here =
                on("the add screen with a number of kind " + std::to_string(kind) + where);
            driver.tapRow(add->tableView(), {kind, BKAddAutoCompleteViewController::kAddRow});
            driver.advance(1);
            const auto field = testing_support::textFieldAt(
                *add->tableView(), {kind, BKAddAutoCompleteViewController::kNumberRow});
            ASSERT_TRUE(field) << here;
            testing_support::typeKeyByKey(driver, field, longestNumberOf(number));
            expectTypedNumberInSight(*field, here);
            add->view()->endEditing(true);
            driver.advance(1);
            expectTextsWholeAndApart(here);
        }

        auto receipt = std::dynamic_pointer_cast<BKTransferReceiptTableViewController>(
            BKInstantiateLanguageScreen("transferReceiptTableViewController"));
        ASSERT_TRUE(receipt);
        receipt->setSource("0100123456000");
        receipt->setDestTransferType(BKTransferReceiptTableViewController::kIBAN);
        receipt->setDestination("IR070900000000001234567890");
        receipt->setOwnerName("Nava Tehrani");
        receipt->setAmount("2,500,000");
        receipt->setTraceNo("7001");
        showPushed(receipt);
        auto table = receipt->tableView();
        table->setContentOffset({0, std::max(0.0, table->contentSize().height - table->bounds().height())});
        table->layoutIfNeeded();
        driver.tapText(BKLocalizedString("APPLICATION_UI_SAVE"));
        driver.advance(1);
        ASSERT_TRUE(receipt->saveDialog());
        receipt->view()->window()->endEditing(true);
        driver.advance(1);
        // The texts alone: the dialog's two button faces meet a point apart, each drawn with its own frame.
        expectTextsWholeAndApart(on("the receipt's save dialog" + where), Images::Ignored);
        receipt->saveDialog()->hide();
        driver.advance(1);
    });
}

// The two confirmations of a transfer to a card share their summary's rows: each is filled with an
// order as the bank's inquiry answers it, the destination one of the bank's own cards (its logo beside
// the number) or another bank's. Null when the storyboard's screen takes no such order.
std::shared_ptr<platform::ViewController> accountToCardConfirmationOfAnOrder() {
    auto screen = BKInstantiateLanguageScreen("transferAccountToCardStepTwoViewController");
    auto* confirmation = dynamic_cast<BKAccountToCardConfirmationScreen*>(screen.get());
    if (!confirmation)
        return nullptr;
    confirmation->setConfirmation({.accountNumber = "0100123456000",
                                   .accountCode = "j1",
                                   .destinationAccountNumber = "0100765432000",
                                   .destinationCardNumber = "6045551012345670",
                                   .amount = *BKAmount::fromDigits("12500000"),
                                   .tokenOrPin = "2",
                                   .destinationCardOwner = "Nava Tehrani",
                                   .tokenArray = std::nullopt});
    return screen;
}

std::shared_ptr<platform::ViewController> cardToCardConfirmationOfAnOrder() {
    auto screen = BKInstantiateLanguageScreen(BKCardToCardConfirmationScreen::kIdentifier);
    auto* confirmation = dynamic_cast<BKCardToCardConfirmationScreen*>(screen.get());
    if (!confirmation)
        return nullptr;
    confirmation->setConfirmation({.srcCard = "6045551012345670",
                                   .srcCardToken = "9955000000000001",
                                   .destCard = "9900110000000017",
                                   .amount = *BKAmount::fromDigits("2500000"),
                                   .DestinationCardOwner = "Sara Ahmadi"});
    return screen;
}

// The summary's rows (the table's first section): every caption drawn at `smallest` points or more, where
// its column gives it room, and every value's band and logo inside its row, so that two rows' values
// never run together and no logo is cut by the row below.
void expectSummaryRowsReadable(platform::TableView& table, double smallest, const std::string& where) {
    const auto texts = testing_support::shownTexts(table);
    const auto inside = [](const platform::Rect& inner, const platform::Rect& outer) {
        return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() && inner.maxX() <= outer.maxX() &&
               inner.maxY() <= outer.maxY();
    };
    ASSERT_GT(table.numberOfRowsInSection(0), 0) << where;
    for (int row = 0; row < table.numberOfRowsInSection(0); ++row) {
        const std::string here = where + ", summary row " + std::to_string(row);
        const auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table.cellForRowAtIndexPath({0, row}));
        ASSERT_TRUE(cell && cell->customTextLabel() && cell->textValue()) << here;
        const platform::Rect rowBounds = cell->contentView()->bounds();
        const auto caption =
            std::find_if(texts.begin(), texts.end(), [&](const testing_support::ShownText& text) {
                return text.view == cell->customTextLabel().get();
            });
        ASSERT_NE(caption, texts.end()) << here << ": no caption shown";
        EXPECT_GE(caption->fontSize, smallest) << here << ": \"" << caption->text << "\" shrinks";
        EXPECT_TRUE(inside(cell->textValue()->frame(), rowBounds))
            << here << ": the value's band leaves its row";
        if (const auto logo = cell->bankIconImageView(); logo && logo->image()) {
            EXPECT_TRUE(inside(logo->frame(), rowBounds)) << here << ": the logo is cut by its row";
        }
    }
}

// Both card transfers' confirmations, each with its order: every text whole and apart (both cards' numbers
// beside their banks' logos among them), the summary's captions at a readable size, the rows apart and
// their logos whole and clear of the numbers beside them.
TEST_P(TextFitOnEveryDeviceTest,
       TheCardTransferConfirmationsShowTheirSummaryWholeAndReadableAtEveryFontSize) {
    struct Confirmation {
        const char* name;
        std::shared_ptr<platform::ViewController> (*make)();
    };
    const Confirmation confirmations[] = {{"account-to-card", &accountToCardConfirmationOfAnOrder},
                                          {"card-to-card", &cardToCardConfirmationOfAnOrder}};
    const double smallest = static_cast<double>(offeredFontSizes().front());
    atEveryLanguageAndSize([&](const std::string& where) {
        for (const auto& confirmation : confirmations) {
            const std::string here = on(std::string("the ") + confirmation.name + " confirmation" + where);
            const auto screen = confirmation.make();
            const auto table = std::dynamic_pointer_cast<platform::TableViewController>(screen);
            ASSERT_TRUE(table) << here;
            showPushed(screen);
            expectTextsWholeAndApart(here);
            expectSummaryRowsReadable(*table->tableView(), smallest, here);
        }
    });
}

// Every titled button of the screen's toolbar fits its button whole in the font the launch gives the bars:
// a title wider than its button is drawn shrunk and then cut ("Regis…").
void expectToolbarTitlesWhole(const platform::ViewController& screen, const std::string& where) {
    const auto navigation = screen.navigationController();
    ASSERT_TRUE(navigation && !navigation->isToolbarHidden()) << where;
    const auto& barFont = platform::BarAppearance::shared().barButtonItem.titleTextAttributesNormal.font;
    ASSERT_TRUE(barFont) << where;
    int titled = 0;
    for (const auto& view : navigation->toolbar().subviews()) {
        const auto* button = dynamic_cast<const platform::BarItemView*>(view.get());
        if (!button || button->title().empty())
            continue;
        ++titled;
        const double needed = platform::TextMetrics::shared().measure(button->title(), *barFont, 0, 1).width;
        EXPECT_LE(needed, view->bounds().width())
            << where << ": the toolbar's \"" << button->title() << "\" is cut";
    }
    EXPECT_GE(titled, 2) << where;
}

// Each account row of the list shows its captions and values in the language's reading order (the
// caption first: left in English, right in Persian) and none of them shrunk below the smallest size the
// settings offer.
void expectAccountRowsInReadingOrder(platform::TableView& table, double smallestSize,
                                     const std::string& where) {
    ASSERT_GT(table.numberOfRowsInSection(0), 1) << where;
    const bool english = BKUtility::sharedUtility().Language() == 1;
    for (int row = 0; row < table.numberOfRowsInSection(0); ++row) {
        const auto cell =
            std::dynamic_pointer_cast<BKAccountManagementCell>(table.cellForRowAtIndexPath({0, row}));
        ASSERT_TRUE(cell) << where;
        std::map<const platform::View*, testing_support::ShownText> shown;
        for (const auto& text : testing_support::shownTexts(*cell))
            shown.emplace(text.view, text);
        for (const auto& [caption, value] :
             {std::pair{cell->accountNameTitle(), cell->accountNameLable()},
              std::pair{cell->accountNumberTitle(), cell->accountNumberLable()}}) {
            ASSERT_TRUE(caption && value && shown.count(caption.get()) && shown.count(value.get())) << where;
            const auto& captionText = shown.at(caption.get());
            const auto& valueText = shown.at(value.get());
            const std::string pair = "\"" + captionText.text + "\" and \"" + valueText.text + "\"";
            if (english)
                EXPECT_LT(captionText.area.maxX(), valueText.area.minX()) << where << ": " << pair;
            else
                EXPECT_GT(captionText.area.minX(), valueText.area.maxX()) << where << ": " << pair;
            for (const auto* text : {&captionText, &valueText})
                EXPECT_GE(text->fontSize, smallestSize - 0.5)
                    << where << ": \"" << text->text << "\" shrunk to " << text->fontSize;
        }
    }
}

// The accounts menu's "Account management" tile opens the list of the stored accounts with its toolbar.
TEST_P(TextFitOnEveryDeviceTest, TheAccountManagementListShowsCaptionsBesideTheirValuesAtEveryFontSize) {
    const double smallestSize = static_cast<double>(offeredFontSizes().front());
    atEveryLanguageAndSize([&](const std::string& where) {
        app->initilizeAppearance();
        const auto menu = BKScreenCatalog::make("BKAccountViewController");
        ASSERT_TRUE(menu);
        showPushed(menu);
        driver.tapText(BKLocalizedString("MESSAGECOMMAND_LIST_TITLE"));
        driver.advance(1);
        const auto list =
            std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen());
        ASSERT_TRUE(list) << on(where);
        expectTextsWholeAndApart(on("the account management list" + where));
        expectAccountRowsInReadingOrder(*list->tableView(), smallestSize,
                                        on("the account management list" + where));
        expectToolbarTitlesWhole(*list, on("the account management list" + where));
    });
}

// The last screen of the first run, the root of the window as the passcode screen leaves it: the stored
// accounts above the form that registers one more, and the toolbar's Finish and Register.
TEST_P(TextFitOnEveryDeviceTest, TheFirstRunAccountListShowsItsAccountsAndToolbarWholeAtEveryFontSize) {
    const double smallestSize = static_cast<double>(offeredFontSizes().front());
    atEveryLanguageAndSize([&](const std::string& where) {
        app->initilizeAppearance();
        const auto list = std::dynamic_pointer_cast<BKInitialSettingsAccountListViewController>(
            BKInstantiateLanguageScreen("initialSettingsAccList"));
        ASSERT_TRUE(list);
        driver.showScreen(list);
        driver.advance(1);
        expectTextsWholeAndApart(on("the first-run account list" + where));
        expectAccountRowsInReadingOrder(*list->tableView(), smallestSize,
                                        on("the first-run account list" + where));
        expectToolbarTitlesWhole(*list, on("the first-run account list" + where));
    });
}

// The first screen of a device without a user code, as the launch makes it the window's root: the logo,
// the greeting and the invitation one below the other, and the row that starts the registration.
TEST_P(TextFitOnEveryDeviceTest, TheWelcomeScreenShowsItsGreetingAndInvitationApartAtEveryFontSize) {
    atEveryLanguageAndSize([&](const std::string& where) {
        const auto welcome = BKInstantiateLanguageScreen("welcomeViewController");
        ASSERT_TRUE(welcome);
        driver.showScreen(welcome);
        driver.advance(1);
        expectTextsWholeAndApart(on("the welcome screen" + where));
    });
}

// The inbox shows its row's title on the screen, and the reading panel hides the list's rows behind it
// (the fit checks take a background half opaque for a cover, so they would not see the rows through it)
// and keeps its title's lines off the box of the reply below them, the reply itself whole in its box.
TEST_P(TextFitOnEveryDeviceTest, TheInboxShowsItsRowAndAPanelThatHidesTheListAtEveryFontSize) {
    ASSERT_TRUE(storeInboxReply());
    atEveryLanguageAndSize([&](const std::string& where) {
        const auto inbox = showInbox();
        ASSERT_TRUE(inbox);
        const auto shown = testing_support::shownTexts(*driver.keyWindow());
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [](const auto& text) {
                                    return text.text == BKLocalizedString("MESSAGECOMMAND_BAL_TITLE") &&
                                           text.cut.empty();
                                }))
            << on("the inbox" + where) << ": the reply's row shows no title";
        driver.tapRow(inbox->tableView(), {0, 0});
        driver.advance(1);
        const auto panel = inbox->tableView()->superview()->viewWithTag(BKMessageReadingPanel::kPanelTag);
        ASSERT_TRUE(panel);
        const auto& parts = panel->subviews();
        const auto reply = std::find_if(parts.begin(), parts.end(), [](const auto& part) {
            return dynamic_cast<const platform::TextView*>(part.get()) != nullptr;
        });
        ASSERT_NE(reply, parts.end());
        for (const auto& text : testing_support::shownTexts(*panel)) {
            EXPECT_GE(hiddenBehind(*text.view, *panel), 0.99)
                << on("the inbox's reading panel" + where) << ": \"" << text.text << "\" is see-through";
            if (text.view == reply->get()) {
                EXPECT_EQ(text.cut, "") << on("the inbox's reading panel" + where) << ": the reply";
            } else if (text.view->superview() == panel) {
                EXPECT_GE((*reply)->frameInWindow().minY() - text.area.maxY(), kTextGap)
                    << on("the inbox's reading panel" + where) << ": the title touches the reply's box";
            }
        }
    });
}

// Every tile menu: its tiles' titles whole and none shrunk below the smallest size the settings offer
// (a title too long for one line takes two, and its row grows to hold them), and its drop-down menu's
// entries whole and tall enough for a tap.
TEST_P(TextFitOnEveryDeviceTest, TheTileMenusKeepTheirTitlesReadableAndTheirMenuTappableAtEveryFontSize) {
    const double smallest = static_cast<double>(offeredFontSizes().front());
    atEveryLanguageAndSize([&](const std::string& where) {
        for (const auto& entry : testing_support::everyScreen(BKLanguageStoryboardName())) {
            const auto screen = entry.make();
            if (!std::dynamic_pointer_cast<BKTileMenuViewController>(screen))
                continue;
            showPushed(screen);
            const std::string menu = on(entry.source + where);
            // Scrolled to its top and to its end, the grid shows every tile.
            auto& grid = *std::dynamic_pointer_cast<BKTileMenuViewController>(screen)->scrollView();
            std::set<const platform::View*> read;
            for (const double offset : {0.0, grid.contentSize().height - grid.bounds().height()}) {
                if (offset < 0)
                    continue;
                grid.setContentOffset({0, offset});
                for (const auto& title : testing_support::shownTexts(*screen->view())) {
                    if (!dynamic_cast<const VXButton*>(title.button) || !read.insert(title.view).second)
                        continue;
                    EXPECT_EQ(title.cut, "") << menu << ": \"" << title.text << "\"";
                    EXPECT_GE(title.fontSize, smallest - 0.05)
                        << menu << ": \"" << title.text << "\" is shrunk";
                }
            }
            grid.setContentOffset({0, 0});

            const auto frame = std::dynamic_pointer_cast<BKScreenFrame>(screen);
            ASSERT_TRUE(frame && frame->imgmenu()) << entry.source;
            driver.tap(frame->imgmenu());
            driver.advance(1);
            ASSERT_TRUE(frame->menuView()) << entry.source;
            expectTextsWholeAndApartIn(*frame->menuView(), "the drop-down menu of " + menu);
            expectMenuEntriesTappable(*frame, "the drop-down menu of " + menu);
        }
    });
}

// While a number is typed into a bank-number field of a form, at the largest size in both languages, the
// field keeps the digits typed last and the caret in sight: a number wider than the field scrolls to its
// end, which lies inside the field.
TEST_P(TextFitOnEveryDeviceTest, EveryNumberFieldKeepsItsLastTypedDigitsInSightAtTheLargestFontSize) {
    for (const auto& language : kLanguages) {
        chooseLanguageAndSize(language, largestOfferedSize);
        std::size_t typed = 0;
        for (const auto& entry : testing_support::everyScreen(BKLanguageStoryboardName())) {
            const auto screen = entry.make();
            if (!std::dynamic_pointer_cast<BKFormTableViewController>(screen))
                continue;
            showPushed(screen);
            const std::string where = on(entry.source + at(language, largestOfferedSize));
            typed += typeLongestNumbers(*screen, [&](const std::shared_ptr<platform::TextField>& field) {
                         expectTypedNumberInSight(*field, where);
                     }).size();
            closeAlerts();
        }
        EXPECT_GT(typed, 0u) << at(language, largestOfferedSize);

        // A field that offers saved entries opens their list, whose search bar takes what she types.
        for (const auto& [type, number] :
             {std::pair{BKSearchTableViewController::kTypeCard, BKFormNumber::Card},
              std::pair{BKSearchTableViewController::kTypeAccount, BKFormNumber::Account},
              std::pair{BKSearchTableViewController::kTypeIBAN, BKFormNumber::IBAN}}) {
            const std::string where =
                on("the saved-entry list of kind " + std::to_string(type) + at(language, largestOfferedSize));
            const auto form = platform::ViewController::make<platform::ViewController>();
            const auto list = presentSavedEntryList(*form, type);
            ASSERT_TRUE(list && list->searchBar()) << where;
            const auto& field = list->searchBar()->searchField();
            ASSERT_TRUE(field->isEditing()) << where;
            testing_support::appendKeys(*field,
                                        (number == BKFormNumber::IBAN ? "IR" : "") + longestNumberOf(number));
            expectTypedNumberInSight(*field, where);
            form->dismissViewControllerAnimated(false);
            driver.advance(1);
        }
    }
}

// At the largest size, in both languages, every caption beside a value in the rows of a form or a
// confirmation is drawn at the chosen size or close to it: a caption too long for one line takes a
// second, its row growing where two lines need it, rather than shrink by more than a quarter of the size
// on a phone, or at all on a tablet. (A receipt's row naming its kind under its caption is another matter:
// there both shrink as far as the smallest size offered.)
TEST_P(TextFitOnEveryDeviceTest, EveryCaptionBesideAValueKeepsNearlyTheChosenSizeAtTheLargestFontSize) {
    const double leastScale = platform::isTablet() ? 1 : 0.75;
    for (const auto& language : kLanguages) {
        chooseLanguageAndSize(language, largestOfferedSize);
        for (const auto& entry : testing_support::everyScreen(BKLanguageStoryboardName())) {
            const auto screen = entry.make();
            const auto tableScreen = std::dynamic_pointer_cast<platform::TableViewController>(screen);
            if (!tableScreen || std::dynamic_pointer_cast<BKReceiptTableViewController>(screen))
                continue;
            showPushed(screen);
            auto& table = *tableScreen->tableView();
            for (int section = 0; section < table.numberOfSections(); ++section) {
                for (int row = 0; row < table.numberOfRowsInSection(section); ++row) {
                    const auto cell = platform::bringRowIntoView(table, {section, row});
                    std::shared_ptr<platform::Label> caption;
                    if (const auto field = std::dynamic_pointer_cast<BKTextFieldCell>(cell))
                        caption = field->customTextLabel();
                    else if (const auto summary = std::dynamic_pointer_cast<BKTransferCell>(cell))
                        caption = summary->titleLabel();
                    const auto shown = caption ? testing_support::shownTexts(*caption)
                                               : std::vector<testing_support::ShownText>{};
                    for (const auto& text : shown)
                        EXPECT_GE(text.fontSize, leastScale * text.ownFontSize - kSizeRounding)
                            << on(entry.source + at(language, largestOfferedSize)) << ": \"" << text.text
                            << "\" is shrunk to " << text.fontSize;
                }
            }
        }
    }
}

// At the largest size, in both languages, the caption of every table's section header keeps a clear gap
// above the texts under it (a row's caption) and the header's buttons: closer, a customer reads the
// caption and what follows as one block. Nor does it reach into the section's first row (a date wheel's
// band), where it would lie on the row.
TEST_P(TextFitOnEveryDeviceTest, EveryHeaderStandsApartFromWhatFollowsItAtTheLargestFontSize) {
    for (const auto& language : kLanguages) {
        chooseLanguageAndSize(language, largestOfferedSize);
        for (const auto& entry : testing_support::everyScreen(BKLanguageStoryboardName())) {
            const auto screen = entry.make();
            const auto tableScreen = std::dynamic_pointer_cast<platform::TableViewController>(screen);
            if (!tableScreen)
                continue;
            showPushed(screen);
            const std::string where = on(entry.source + at(language, largestOfferedSize));
            auto& table = *tableScreen->tableView();
            const auto texts = testing_support::shownTexts(*driver.keyWindow());
            for (int section = 0; section < table.numberOfSections(); ++section) {
                const auto header = table.headerViewForSection(section);
                if (!header)
                    continue;
                // What follows the caption: the texts below it and the faces of the header's buttons and of
                // the section's first row.
                struct Following {
                    std::string name;
                    platform::Rect area;
                    const platform::View* view;
                    double gap;
                };
                std::vector<Following> following;
                for (const auto& text : texts)
                    following.push_back({"\"" + text.text + "\"", text.area, text.view, kBKHeaderCaptionGap});
                for (const auto& part : header->subviews())
                    if (dynamic_cast<const platform::Control*>(part.get()))
                        following.push_back(
                            {"a button", part->frameInWindow(), part.get(), kBKHeaderCaptionGap});
                if (table.numberOfRowsInSection(section) > 0)
                    following.push_back(
                        {"the first row",
                         table.convertRectToView(table.rectForRowAtIndexPath({section, 0}), nullptr), nullptr,
                         0});
                for (const auto& caption : testing_support::shownTexts(*header)) {
                    if (caption.button)
                        continue;
                    for (const auto& [name, area, view, gap] : following) {
                        const bool acrossFromIt =
                            area.minX() < caption.area.maxX() && area.maxX() > caption.area.minX();
                        if (view == caption.view || !acrossFromIt || area.minY() <= caption.area.minY())
                            continue;
                        EXPECT_GE(area.minY() - caption.area.maxY(), gap - kTouchingSlack)
                            << where << ": \"" << caption.text << "\" stands close above " << name;
                    }
                }
            }
        }
    }
}

// The settings' list of saved entries, the longest card, account and IBANs each whole in its row, and
// each entry opened on the edit screen as a customer opens it (a tap on its row, then OK), its stored
// number shown and the longest number of its kind typed as the new one: both whole.
TEST_P(TextFitOnEveryDeviceTest, TheSavedEntriesAndTheEditScreenShowTheirNumbersWholeAtEveryFontSize) {
    atEveryLanguageAndSize([&](const std::string& where) {
        const auto list = std::dynamic_pointer_cast<BKDeleteAutoCompletesViewController>(
            BKInstantiateLanguageScreen("deleteAutoCompletesViewController"));
        ASSERT_TRUE(list);
        showPushed(list);
        const int entries = list->tableView()->numberOfRowsInSection(0);
        ASSERT_GT(entries, 0) << on(where);
        expectTextsWholeAndApart(on("the saved entries" + where));
        for (int row = 0; row < entries; ++row) {
            const std::string here = on("the edit screen of saved entry " + std::to_string(row) + where);
            driver.tapRow(list->tableView(), {0, row});
            driver.advance(1);
            ASSERT_TRUE(driver.visibleAlert()) << here;
            driver.tapAlertButton(1);
            driver.advance(1);
            const auto edit =
                std::dynamic_pointer_cast<BKEditAutoCompleteViewController>(driver.visibleScreen());
            ASSERT_TRUE(edit) << here;
            expectTextsWholeAndApart(here);
            EXPECT_FALSE(typeLongestNumbers(*edit).empty()) << here;
            driver.advance(1);
            expectTextsWholeAndApart(here + " with the longest number typed");
            edit->navigationController()->popViewControllerAnimated(false);
            driver.advance(1);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, TextFitOnEveryDeviceTest,
                         ::testing::Values(Device{"phone", &platform::DeviceProfile::phone},
                                           Device{"tablet", &platform::DeviceProfile::tablet}),
                         [](const ::testing::TestParamInfo<Device>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace text_fit_on_every_device_test
