// At every font size the settings offer, in English and in Persian, every screen shows each of its
// texts whole (on one line, or wrapped or shrunk into its frame, never far below the sizes offered) and
// no two of its texts cross; so does every screen on a tablet at its largest size. Screens are reached as
// a customer reaches them: pushed over the screen before, so that their bar holds the back button beside
// the title, by a customer on the first run and by a returning one, with the bars' fonts the application
// sets at launch. The panels a screen opens are seen open, filled with the longest texts they are given,
// and the screens whose texts come from an answer of the bank are seen with one, on a phone and on a
// tablet. Texts are laid out with the real fonts, as the window draws them.
#include "accounts/BKAccountBillsService.h"
#include "accounts/BKAccountBillsViewController.h"
#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKCalculateBinViewController.h"
#include "accounts/BKGetIBANNameService.h"
#include "app/BKApplicationAssembly.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutStepTwoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKReply.h"
#include "core/BKSavedEntries.h"
#include "core/BKUtility.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "onboarding/BKInitialSettingsAccountListViewController.h"
#include "platform/foundation/Date.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/services/DeviceProfile.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/BarAppearance.h"
#include "platform/view/Control.h"
#include "platform/view/Label.h"
#include "platform/view/MapView.h"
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
#include "settings_info/BKAddressAnnotation.h"
#include "settings_info/BKBranchList.h"
#include "settings_info/BKDeleteAutoCompletesViewController.h"
#include "settings_info/BKEditAutoCompleteViewController.h"
#include "settings_info/BKGyroMapViewController.h"
#include "settings_info/BKMapViewController.h"
#include "settings_info/BKMessageReadingPanel.h"
#include "settings_info/BKMessageViewController.h"
#include "testing/Driver.h"
#include "testing/EveryScreen.h"
#include "testing/FormTyping.h"
#include "testing/NearbyMapFix.h"
#include "testing/ShownTexts.h"
#include "testing/StoredAccounts.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "testing/TextEntry.h"
#include "testing/WayBack.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKAccountToCardConfirmation.h"
#include "transfers/BKCardToCardConfirmation.h"
#include "transfers/BKPayaTransferStepTwoViewController.h"
#include "ui/BKAccountManagementCell.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKChangeThemeViewController.h"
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
#include "ui/VXTextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace text_fit_test {
namespace {

struct Language {
    const char* name;
    int setting;
};

constexpr Language kLanguages[] = {{"English", 1}, {"Persian", 0}};

// Who opens the screens: some show more to a customer who has logged in before (the passcode screen's
// fingerprint login).
struct Customer {
    const char* name;
    const char* userCode;
};

constexpr Customer kCustomers[] = {{"on the first run", ""}, {"returning", "Q7m2Kd83"}};

// Letters whose extents cross by no more than this, either way, only touch.
constexpr double kTouchingSlack = 1;
// Texts of different views keep at least this far apart, an image this far from any text beside it, and
// two images this far from each other: closer, they read as one.
constexpr double kTextGap = 2;
constexpr double kTextToImageGap = 3;
constexpr double kImageGap = 6;
// Sizes found by shrinking differ from a whole size by this much at most.
constexpr double kSizeRounding = 0.05;
// The least height of an entry a finger taps in a list of them: lower, a tap meant for one entry lands
// on its neighbour.
constexpr double kLeastTapHeight = 44;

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

// The longest number each kind of bank-number row takes, as a customer types it: the sixteen digits of a
// card, the 24 digits of an IBAN after its "IR", the thirteen of an account, most of them 4s, the widest
// digit of the language fonts.
std::string longestNumberOf(BKFormNumber number) {
    switch (number) {
    case BKFormNumber::Card:
        return "6045444444444444";
    case BKFormNumber::IBAN:
        return "444444444444444444444444";
    case BKFormNumber::Account:
        return "0144444444444";
    case BKFormNumber::None:
        break;
    }
    return "";
}

// Types into each bank-number field that `screen`, a form, shows the longest number the field takes, a
// key at a time through the field's own input, its row scrolled into sight first; `whileTyping` is told
// of each field once its last key is in, while it is still being edited (a form that closes the keyboard
// as it appears again, once the saved-entry list that the field opened has closed, leaves none). Gives
// the fields that took a number: a field whose row waits for another choice first refuses the keys.
std::vector<std::shared_ptr<platform::TextField>>
typeLongestNumbers(platform::ViewController& screen,
                   const std::function<void(const std::shared_ptr<platform::TextField>&)>& whileTyping = {}) {
    std::vector<std::shared_ptr<platform::TextField>> filled;
    auto* form = dynamic_cast<BKFormTableViewController*>(&screen);
    if (!form)
        return filled;
    for (const auto& row : form->formRows()) {
        if (row.number == BKFormNumber::None)
            continue;
        platform::bringRowIntoView(*form->tableView(), {row.section, row.row});
        const auto field = form->fieldWithTag(row.tag);
        if (!field || !field->isEnabled())
            continue;
        // Key by key, as she types: a form that answers a key with an alert (the operator to choose
        // first) stands behind it, and she types nothing more until she has read it.
        for (const char key : longestNumberOf(row.number)) {
            if (platform::AlertQueue::shared().visibleAlert())
                break;
            testing_support::appendKeys(*field, std::string(1, key));
        }
        if (platform::AlertQueue::shared().visibleAlert()) {
            screen.view()->endEditing(true);
            return filled;
        }
        if (field->text().empty())
            continue;
        filled.push_back(field);
        if (whileTyping && field->isEditing())
            whileTyping(field);
    }
    screen.view()->endEditing(true);
    return filled;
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

class TextFitTest : public ::testing::Test {
protected:
    explicit TextFitTest(platform::DeviceProfile device = platform::DeviceProfile::phone())
        : env(onDevice(std::move(device))) {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKInstallToolkitBackEnds();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        EXPECT_TRUE(testing_support::storeAccount("0100123456000", "j1", "01"));
        EXPECT_TRUE(testing_support::storeAccount("0300987654000", "k2", "03"));
        storeLongestSavedEntries();
        const auto sizes = offeredFontSizes();
        EXPECT_FALSE(sizes.empty());
        if (!sizes.empty()) {
            smallestOfferedSize = static_cast<double>(*std::min_element(sizes.begin(), sizes.end()));
            largestOfferedSize = *std::max_element(sizes.begin(), sizes.end());
        }
    }
    ~TextFitTest() override { platform::TextMetrics::setShared(nullptr); }

    static testing_support::TestEnvironment::Options onDevice(platform::DeviceProfile device) {
        testing_support::TestEnvironment::Options options;
        options.device = std::move(device);
        return options;
    }

    // The sizes the theme screen's font rows offer on this device.
    static std::vector<std::int64_t> offeredFontSizes() {
        auto theme =
            platform::ViewController::make<BKChangeThemeViewController>(platform::TableViewStyle::Grouped);
        theme->view();
        return theme->fontsize();
    }

    // Sets the language and font size in the settings and gives the bars the look the application gives
    // them at launch from those settings (their titles' and buttons' font).
    void chooseLanguageAndSize(const Language& language, std::int64_t size) {
        BKUtility::sharedUtility().setLanguage(language.setting);
        BKUtility::sharedUtility().setFontSize(size);
        app->initilizeAppearance();
    }

    static std::string at(const Language& language, std::int64_t size) {
        return " at " + std::to_string(size) + " points in " + language.name;
    }

    // Every combination of language and offered font size, chosen before `check` runs with a text that
    // names them.
    void atEveryLanguageAndSize(const std::function<void(const std::string& where)>& check) {
        const auto sizes = offeredFontSizes();
        ASSERT_EQ(sizes.size(), 4u);
        for (const auto& language : kLanguages) {
            for (const std::int64_t size : sizes) {
                chooseLanguageAndSize(language, size);
                check(at(language, size));
            }
        }
    }

    // Whether images are held to the rules too, or only the texts are.
    enum class Images { Checked, Ignored };

    // Fails for every text shown in a window that is cut or misplaced (or, at the largest size, shrunk
    // below the smallest size offered), for every two texts of one window that cross or touch, and for an
    // image that is cut or touches a text or another image, naming `where`. Each window is read on its
    // own: an alert's window covers the screen.
    void expectTextsWholeAndApart(const std::string& where, Images images = Images::Checked) const {
        for (const auto& window : platform::Application::shared().windows()) {
            if (!window->isHidden())
                expectTextsWholeAndApartIn(*window, where, images);
        }
    }

    // The same for the texts of one view and those inside it: a panel that lies over the screen.
    void expectTextsWholeAndApartIn(platform::View& root, const std::string& where,
                                    Images images = Images::Checked) const {
        const auto texts = testing_support::shownTexts(root);
        const auto icons = images == Images::Checked ? testing_support::shownIcons(root)
                                                     : std::vector<testing_support::ShownIcon>{};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!texts[i].cut.empty())
                ADD_FAILURE() << where << ": \"" << texts[i].text << "\" is cut (" << texts[i].cut << ")";
            // A text shrunk to fit below the smallest size the settings offer reads smaller than any
            // customer chose. At the two smaller sizes dozens of texts a little over their room (long bar
            // titles, tiles' titles) shrink a point below that size as they are meant to, so the check is
            // made at the largest size only: there shrinking goes furthest, and a text that ends below it
            // reads at half the size of the texts around it.
            if (BKUtility::sharedUtility().FontSize() == largestOfferedSize &&
                texts[i].ownFontSize >= smallestOfferedSize &&
                texts[i].fontSize < smallestOfferedSize - kSizeRounding)
                ADD_FAILURE() << where << ": \"" << texts[i].text << "\" is shrunk to " << texts[i].fontSize
                              << " points from " << texts[i].ownFontSize
                              << ", below the smallest size offered (" << smallestOfferedSize << ")";
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                if (testing_support::textsOverlap(texts[i], texts[j], kTouchingSlack))
                    ADD_FAILURE() << where << ": \"" << texts[i].text << "\" and \"" << texts[j].text
                                  << "\" overlap";
                else if (testing_support::textsTooClose(texts[i], texts[j], kTextGap))
                    ADD_FAILURE() << where << ": \"" << texts[i].text << "\" and \"" << texts[j].text
                                  << "\" touch";
                else if (testing_support::textsReadAsOneLine(texts[i], texts[j]))
                    ADD_FAILURE() << where << ": \"" << texts[i].text << "\" and \"" << texts[j].text
                                  << "\" read as one line ("
                                  << testing_support::gapBetween(texts[i].area, texts[j].area) << " apart at "
                                  << texts[i].fontSize << " and " << texts[j].fontSize << ")";
            }
            for (const auto& icon : icons)
                if (testing_support::textAndIconTooClose(texts[i], icon, kTextToImageGap))
                    ADD_FAILURE() << where << ": \"" << texts[i].text << "\" touches an image ("
                                  << testing_support::gapBetween(texts[i].area, icon.area) << " apart)";
        }
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (!icons[i].cut.empty())
                ADD_FAILURE() << where << ": an image is cut (" << icons[i].cut << ")";
            for (std::size_t j = i + 1; j < icons.size(); ++j)
                if (testing_support::gapBetween(icons[i].area, icons[j].area) < kImageGap &&
                    testing_support::gapBetween(icons[i].area, icons[j].area) > -kTouchingSlack)
                    ADD_FAILURE() << where << ": two images touch ("
                                  << testing_support::gapBetween(icons[i].area, icons[j].area) << " apart)";
        }
    }

    // Fails for an entry of the open drop-down menu lower than a finger's tap needs.
    static void expectMenuEntriesTappable(const BKScreenFrame& frame, const std::string& where) {
        for (const auto& entry : frame.menuView()->subviews())
            if (entry->frame().height() < kLeastTapHeight)
                ADD_FAILURE() << where << ": an entry of the drop-down menu is " << entry->frame().height()
                              << " points high";
    }

    // Saved entries of each kind of bank number, the longest each takes, under names: the saved-entry
    // lists and the edit screen show them. An IBAN is saved under a long name, beside which it does not
    // fit one line, and under a Persian one, beside which it reads as a run of its own.
    void storeLongestSavedEntries() {
        struct Entry {
            std::string number;
            NumberStorage::Type type;
            const char* name;
        };
        const Entry saved[] = {
            {longestNumberOf(BKFormNumber::Card), NumberStorage::Card, "Sara Ahmadi"},
            {longestNumberOf(BKFormNumber::Account), NumberStorage::AccountNumber, "Nava Tehrani"},
            {BKStoredIBANForm(longestNumberOf(BKFormNumber::IBAN)), NumberStorage::IBAN,
             "Mohammad-Reza Khorramshahi"},
            {BKStoredIBANForm("074444444444444444444444"), NumberStorage::IBAN,
             "\u0633\u0627\u0631\u0627 \u0627\u062D\u0645\u062F\u06CC"},
        };
        BKSavedEntries entries(app->managedObjectContext());
        for (const auto& entry : saved)
            entries.saveUsedNumberWithTypeAndName(entry.number, static_cast<std::int16_t>(entry.type),
                                                  entry.name);
        platform::Error error;
        EXPECT_TRUE(app->managedObjectContext()->save(&error)) << error.description;
    }

    // At the largest size, where a number has the least room, types the longest numbers into the
    // bank-number fields of `screen`, a form, and once they are left fails for any text of the window cut or
    // misplaced, as expectTextsWholeAndApart does: each number whole, shrunk no smaller than the smallest
    // size offered. (A row's columns are laid out for its longest number at every size, which the empty
    // forms show; typing at each size would cost the sweep half as much again.)
    void expectLongestNumbersWholeOnceTyped(platform::ViewController& screen, const std::string& where) {
        if (BKUtility::sharedUtility().FontSize() != largestOfferedSize)
            return;
        const bool typed = !typeLongestNumbers(screen).empty();
        driver.advance(1);
        // A form may refuse a field with an alert instead (the operator to choose first), which is read
        // as well and closed, as she closes it before she leaves the screen.
        if (!typed && !driver.visibleAlert())
            return;
        expectTextsWholeAndApart(where + " with the longest numbers typed");
        closeAlerts();
    }

    // Closes the alerts that stand, as she does before she leaves a screen.
    void closeAlerts() {
        for (int shown = 0; shown < 4 && !driver.answerAlert().empty(); ++shown) {
        }
    }

    // The saved-entry list of `type` presented over `form`, shown first, as a field of a form presents it;
    // its search bar has the focus. Null when the storyboard has no list.
    std::shared_ptr<BKSearchTableViewController> presentSavedEntryList(platform::ViewController& form,
                                                                       std::int32_t type) {
        driver.showScreen(std::dynamic_pointer_cast<platform::ViewController>(form.shared_from_this()));
        auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(
            BKInstantiateLanguageScreen(std::string(BKSearchTableViewController::kStoryboardIdentifier)));
        if (!list)
            return nullptr;
        list->setTextField(platform::View::make<platform::TextField>());
        list->setAutocompleteType(type);
        form.presentViewController(platform::NavigationController::initWithRootViewController(list), false);
        driver.advance(1);
        return list;
    }

    // Stores a reply of the balance command in the inbox; false when the store could not be written.
    bool storeInboxReply() {
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Message>(Message::kEntityName);
        row->setClassname("BKAccountBalanceService");
        const std::string body = "bal1acc.wrongpassword";
        row->setMessage(std::vector<std::uint8_t>(body.begin(), body.end()));
        row->setActiondate(platform::dateFromGregorianComponents({2017, 10, 1, 18, 45, 53}));
        row->setStatuscode(200);
        platform::Error error;
        return context.save(&error);
    }

    // The inbox, pushed over a plain screen; null when the storyboard has none.
    std::shared_ptr<BKMessageViewController> showInbox() {
        auto inbox = std::dynamic_pointer_cast<BKMessageViewController>(
            BKInstantiateLanguageScreen(BKMessageViewController::kIdentifier));
        if (inbox)
            showPushed(inbox);
        return inbox;
    }

    // The screen pushed over a plain one, as a customer opens it from the screen before: its bar then
    // holds the back button as well, and the title has the least room. What the screen presents as it
    // loads (the camera of a code reader) is closed first.
    void showPushed(const std::shared_ptr<platform::ViewController>& screen) {
        const auto below = platform::ViewController::make<platform::ViewController>();
        driver.showScreen(below);
        below->navigationController()->pushViewController(screen, false);
        driver.advance(1);
        if (const auto navigation = screen->navigationController()) {
            if (const auto presented = navigation->presentedViewController()) {
                presented->dismissViewControllerAnimated(false);
                driver.advance(1);
            }
        }
    }

    // Every screen, pushed as a customer opens it, for each customer in both languages at each of `sizes`.
    void expectEveryScreenWholeAndApart(const std::vector<std::int64_t>& sizes, const std::string& device) {
        for (const auto& customer : kCustomers) {
            BKUtility::sharedUtility().setCode(customer.userCode);
            for (const auto& language : kLanguages) {
                for (const std::int64_t size : sizes) {
                    chooseLanguageAndSize(language, size);
                    const auto screens = testing_support::everyScreen(BKLanguageStoryboardName());
                    ASSERT_GT(screens.size(), 40u);
                    for (const auto& entry : screens) {
                        const auto screen = entry.make();
                        ASSERT_TRUE(screen) << entry.source;
                        showPushed(screen);
                        const std::string where =
                            entry.source + at(language, size) + device + " for a customer " + customer.name;
                        expectTextsWholeAndApart(where);
                        expectLongestNumbersWholeOnceTyped(*screen, where);
                        testing_support::expectAWayBack(driver, screen, where);
                    }
                }
            }
        }
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    // The customer's accounts, which the forms offer as sources (without them a form says there are none).
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    // The smallest and largest font sizes the settings offer on this device.
    double smallestOfferedSize = 0;
    std::int64_t largestOfferedSize = 0;
};

TEST_F(TextFitTest, EveryScreenShowsItsTextsWholeAndApartAtEveryFontSize) {
    const auto sizes = offeredFontSizes();
    ASSERT_EQ(sizes.size(), 4u);
    expectEveryScreenWholeAndApart(sizes, "");
}

// The same on a tablet, whose screens lay their texts out in more room and at larger sizes: at the largest
// size, where the texts have the least room, so that the sweep costs a quarter of the phone's.
class TextFitOnATabletTest : public TextFitTest {
protected:
    TextFitOnATabletTest() : TextFitTest(platform::DeviceProfile::tablet()) {}
};

TEST_F(TextFitOnATabletTest, EveryScreenShowsItsTextsWholeAndApartAtTheLargestFontSize) {
    expectEveryScreenWholeAndApart({largestOfferedSize}, " on a tablet");
}

// The map's panel shows a tapped branch's address on up to two lines above its telephone.
TEST_F(TextFitTest, TheNearbyMapShowsABranchsAddressAndTelephoneApartAtEveryFontSize) {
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
TEST_F(TextFitTest, TheBranchFinderShowsTheLongestBranchAndItsAlertAtEveryFontSize) {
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
TEST_F(TextFitTest, TheDropDownMenuShowsItsEntriesWholeAtEveryFontSize) {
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
TEST_F(TextFitTest, TheInboxShowsItsMenuListAndPanelAtEveryFontSize) {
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
TEST_F(TextFitTest, TheIBANConfirmationsWordTheOrderWholeAboveTheRowsAtEveryFontSize) {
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
TEST_F(TextFitTest, TheLoanFormShowsATypedIBANApartFromItsCaptionAtEveryFontSize) {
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
TEST_F(TextFitTest, TheSavedEntryListsShowTheirTitlesAndTheLongestEntriesWholeAtEveryFontSize) {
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
// and keeps its title's lines off the box of the reply below them.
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
            if (text.view->superview() == panel) {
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
} // namespace text_fit_test
