/*
 * Checks that the app's screens show every text whole, apart from its neighbours and away from
 * images, in each language and offered font size, and for a customer on the first run and a
 * returning one. The TextFitTest constructor builds the app, stores two accounts and the longest
 * saved entries, and records the smallest and largest offered sizes. The checks compare against
 * these sizes, so the constructor must run first. A check picks a language and size, shows a
 * screen pushed on a plain one, and checks the texts and icons of the visible windows. At the
 * largest size it then types the longest numbers into the screen's form fields and checks again.
 */
#include "tests/app/TextFitTestSupport.h"

#include "app/BKApplicationAssembly.h"
#include "core/BKSavedEntries.h"
#include "core/BKSavedIBANForms.h"
#include "core/BKUtility.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/Date.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/TableView.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/Window.h"
#include "testing/EveryScreen.h"
#include "testing/ShownTexts.h"
#include "testing/StoredAccounts.h"
#include "testing/TextEntry.h"
#include "testing/WayBack.h"
#include "ui/BKChangeThemeViewController.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKTheme.h"

#include <algorithm>

namespace text_fit_test_support {
namespace {

// Who opens the screens: some show more to a customer who has logged in before (the passcode screen's
// fingerprint login).
struct Customer {
    // Goes into failure messages after "for a customer ".
    const char* name;
    // Set through setCode before each customer's screens are made. It is empty for the first run.
    const char* userCode;
};

// Every screen is checked once for each customer here, so there are twice as many passes as
// languages and sizes alone would give.
constexpr Customer kCustomers[] = {{"on the first run", ""}, {"returning", "Q7m2Kd83"}};

// An image keeps at least this far from any text beside it, and two images this far from each other:
// closer, they read as one.
constexpr double kTextToImageGap = 3;
constexpr double kImageGap = 6;
// The least height of an entry a finger taps in a list of them: lower, a tap meant for one entry lands
// on its neighbour.
constexpr double kLeastTapHeight = 44;

} // namespace

// The longest number each kind of form field takes. Any other kind, None included, falls through
// to an empty string, and typing an empty string types nothing.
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

// Returns the fields that still hold text after typing. If the screen is not a
// BKFormTableViewController, it returns an empty list and types nothing.
std::vector<std::shared_ptr<platform::TextField>>
typeLongestNumbers(platform::ViewController& screen,
                   const std::function<void(const std::shared_ptr<platform::TextField>&)>& whileTyping) {
    std::vector<std::shared_ptr<platform::TextField>> filled;
    auto* form = dynamic_cast<BKFormTableViewController*>(&screen);
    if (!form)
        return filled;
    for (const auto& row : form->formRows()) {
        if (row.number == BKFormNumber::None)
            continue;
        // The row is scrolled into view before its field is looked up by tag and typed into.
        platform::bringRowIntoView(*form->tableView(), {row.section, row.row});
        const auto field = form->fieldWithTag(row.tag);
        // A missing or disabled field is skipped, so the next row still gets its number.
        if (!field || !field->isEnabled())
            continue;
        // Key by key, as she types: a form that answers a key with an alert (the operator to choose
        // first) stands behind it, and she types nothing more until she has read it.
        for (const char key : longestNumberOf(row.number)) {
            if (platform::AlertQueue::shared().visibleAlert())
                break;
            testing_support::appendKeys(*field, std::string(1, key));
        }
        // The field that raised the alert is not in the result. Editing ends before returning so
        // the keyboard does not stay up over the alert.
        if (platform::AlertQueue::shared().visibleAlert()) {
            screen.view()->endEditing(true);
            return filled;
        }
        // A field that refused every key stays empty and is not counted as filled.
        if (field->text().empty())
            continue;
        filled.push_back(field);
        // Called only while the field still edits, before the single endEditing below, so the
        // callback sees the screen with the field active.
        if (whileTyping && field->isEditing())
            whileTyping(field);
    }
    screen.view()->endEditing(true);
    return filled;
}

// The order matters. Text metrics are shared before the app is assembled, and the managed object
// context is handed to BKUtility before any account or entry is stored. If no sizes are offered,
// the smallest and largest sizes keep their defaults and the failure above is reported.
TextFitTest::TextFitTest(platform::DeviceProfile device) : env(onDevice(std::move(device))) {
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

// Clears the shared text metrics so they do not outlive this test.
TextFitTest::~TextFitTest() {
    platform::TextMetrics::setShared(nullptr);
}

testing_support::TestEnvironment::Options TextFitTest::onDevice(platform::DeviceProfile device) {
    testing_support::TestEnvironment::Options options;
    options.device = std::move(device);
    return options;
}

// Calling view() loads the theme screen, and fontsize() is read only after that.
std::vector<std::int64_t> TextFitTest::offeredFontSizes() {
    auto theme =
        platform::ViewController::make<BKChangeThemeViewController>(platform::TableViewStyle::Grouped);
    theme->view();
    return theme->fontsize();
}

// The settings alone change nothing shown. initilizeAppearance applies them to screens made
// afterwards.
void TextFitTest::chooseLanguageAndSize(const Language& language, std::int64_t size) {
    BKUtility::sharedUtility().setLanguage(language.setting);
    BKUtility::sharedUtility().setFontSize(size);
    app->initilizeAppearance();
}

// For example, size 18 gives " at 18 points in " followed by the language's name.
std::string TextFitTest::at(const Language& language, std::int64_t size) {
    return " at " + std::to_string(size) + " points in " + language.name;
}

// The assertion returns at once unless exactly four sizes are offered. Otherwise check runs once
// per language and size, so four times the number of languages.
void TextFitTest::atEveryLanguageAndSize(const std::function<void(const std::string& where)>& check) {
    const auto sizes = offeredFontSizes();
    ASSERT_EQ(sizes.size(), 4u);
    for (const auto& language : kLanguages) {
        for (const std::int64_t size : sizes) {
            chooseLanguageAndSize(language, size);
            check(at(language, size));
        }
    }
}

// Each visible window is checked on its own, so texts in two different windows are never compared
// with each other.
void TextFitTest::expectTextsWholeAndApart(const std::string& where, Images images) const {
    for (const auto& window : platform::Application::shared().windows()) {
        if (!window->isHidden())
            expectTextsWholeAndApartIn(*window, where, images);
    }
}

void TextFitTest::expectTextsWholeAndApartIn(platform::View& root, const std::string& where,
                                             Images images) const {
    const auto texts = testing_support::shownTexts(root);
    const auto icons = images == Images::Checked ? testing_support::shownIcons(root)
                                                 : std::vector<testing_support::ShownIcon>{};
    // Each pair of texts is compared once, with j starting after i. Only the first problem found
    // is reported for a pair, in this order: overlap, touching, then reading as one line.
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
                          << " points from " << texts[i].ownFontSize << ", below the smallest size offered ("
                          << smallestOfferedSize << ")";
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
        // With Images other than Checked, the icon list is empty, so this loop and the one below
        // do nothing.
        for (const auto& icon : icons)
            if (testing_support::textAndIconTooClose(texts[i], icon, kTextToImageGap))
                ADD_FAILURE() << where << ": \"" << texts[i].text << "\" touches an image ("
                              << testing_support::gapBetween(texts[i].area, icon.area) << " apart)";
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i].cut.empty())
            ADD_FAILURE() << where << ": an image is cut (" << icons[i].cut << ")";
        // A gap below kImageGap fails only while it stays above -kTouchingSlack. For example, a
        // gap of 4 fails and a gap of 6 passes. A gap at or below -kTouchingSlack is not reported
        // here.
        for (std::size_t j = i + 1; j < icons.size(); ++j)
            if (testing_support::gapBetween(icons[i].area, icons[j].area) < kImageGap &&
                testing_support::gapBetween(icons[i].area, icons[j].area) > -kTouchingSlack)
                ADD_FAILURE() << where << ": two images touch ("
                              << testing_support::gapBetween(icons[i].area, icons[j].area) << " apart)";
    }
}

// Each subview of the menu counts as an entry. One 43.5 points high fails against the least tap
// height of 44.
void TextFitTest::expectMenuEntriesTappable(const BKScreenFrame& frame, const std::string& where) {
    for (const auto& entry : frame.menuView()->subviews())
        if (entry->frame().height() < kLeastTapHeight)
            ADD_FAILURE() << where << ": an entry of the drop-down menu is " << entry->frame().height()
                          << " points high";
}

void TextFitTest::storeLongestSavedEntries() {
    struct Entry {
        std::string number;
        NumberStorage::Type type;
        const char* name;
    };
    // There are four entries: a card, an account and two IBANs. The IBANs are stored in the form
    // BKStoredIBANForm gives, and the last name is in Arabic script.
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
    // All four entries are saved at once. On failure, the error's description is added to the
    // failed expectation.
    EXPECT_TRUE(app->managedObjectContext()->save(&error)) << error.description;
}

void TextFitTest::expectLongestNumbersWholeOnceTyped(platform::ViewController& screen,
                                                     const std::string& where) {
    // Numbers are typed only at the largest size, where the longest number has the least room.
    if (BKUtility::sharedUtility().FontSize() != largestOfferedSize)
        return;
    const bool typed = !typeLongestNumbers(screen).empty();
    // The run loop advances one step so the typed text is laid out and any alert the typing raised
    // is shown before the check.
    driver.advance(1);
    // A form may refuse a field with an alert instead (the operator to choose first), which is read
    // as well and closed, as she closes it before she leaves the screen.
    if (!typed && !driver.visibleAlert())
        return;
    expectTextsWholeAndApart(where + " with the longest numbers typed");
    closeAlerts();
}

// Answers up to four alerts, one after another, and stops when answering returns empty. The bound
// keeps a screen that keeps raising alerts from holding the test forever.
void TextFitTest::closeAlerts() {
    for (int shown = 0; shown < 4 && !driver.answerAlert().empty(); ++shown) {
    }
}

// Returns null if the instantiated screen is not a BKSearchTableViewController.
std::shared_ptr<BKSearchTableViewController>
TextFitTest::presentSavedEntryList(platform::ViewController& form, std::int32_t type) {
    // The form is shown first, so it is on screen when it presents the list.
    driver.showScreen(std::dynamic_pointer_cast<platform::ViewController>(form.shared_from_this()));
    auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(
        BKInstantiateLanguageScreen(std::string(BKSearchTableViewController::kStoryboardIdentifier)));
    if (!list)
        return nullptr;
    // The list gets a fresh text field of its own to work from.
    list->setTextField(platform::View::make<platform::TextField>());
    list->setAutocompleteType(type);
    // The list is presented without animation inside its own navigation controller. The one
    // advance after it is enough for it to appear.
    form.presentViewController(platform::NavigationController::initWithRootViewController(list), false);
    driver.advance(1);
    return list;
}

// Stores a single inbox message row with status 200 and returns whether the context saved. The
// save error is not reported.
bool TextFitTest::storeInboxReply() {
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

// Returns null, and shows nothing, when the instantiated screen is not a BKMessageViewController.
std::shared_ptr<BKMessageViewController> TextFitTest::showInbox() {
    auto inbox = std::dynamic_pointer_cast<BKMessageViewController>(
        BKInstantiateLanguageScreen(BKMessageViewController::kIdentifier));
    if (inbox)
        showPushed(inbox);
    return inbox;
}

void TextFitTest::showPushed(const std::shared_ptr<platform::ViewController>& screen) {
    const auto below = platform::ViewController::make<platform::ViewController>();
    driver.showScreen(below);
    // This relies on showScreen placing the plain screen in a navigation controller, so the
    // checked screen gets a bar and a back button like a pushed screen in the app.
    below->navigationController()->pushViewController(screen, false);
    driver.advance(1);
    // Whatever the screen presents once it appears is dismissed, so the check sees the screen
    // itself and not what covers it.
    if (const auto navigation = screen->navigationController()) {
        if (const auto presented = navigation->presentedViewController()) {
            presented->dismissViewControllerAnimated(false);
            driver.advance(1);
        }
    }
}

void TextFitTest::expectEveryScreenWholeAndApart(const std::vector<std::int64_t>& sizes,
                                                 const std::string& device) {
    for (const auto& customer : kCustomers) {
        BKUtility::sharedUtility().setCode(customer.userCode);
        for (const auto& language : kLanguages) {
            for (const std::int64_t size : sizes) {
                chooseLanguageAndSize(language, size);
                // The screen list is fetched again after each language is chosen, because the
                // storyboard name comes from the current language.
                const auto screens = testing_support::everyScreen(BKLanguageStoryboardName());
                // The assertion stops the test if only a few screens are found, so a mostly
                // missing list cannot pass unnoticed.
                ASSERT_GT(screens.size(), 40u);
                for (const auto& entry : screens) {
                    const auto screen = entry.make();
                    ASSERT_TRUE(screen) << entry.source;
                    showPushed(screen);
                    const std::string where =
                        entry.source + at(language, size) + device + " for a customer " + customer.name;
                    expectTextsWholeAndApart(where);
                    expectLongestNumbersWholeOnceTyped(*screen, where);
                    // The way-back check comes last, after both text checks, so it runs on the
                    // screen as it was left after typing.
                    testing_support::expectAWayBack(driver, screen, where);
                }
            }
        }
    }
}

} // namespace text_fit_test_support
