#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/TextDirection.h"
#include "platform/services/DeviceProfile.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/SearchBar.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTheme.h"
#include "ui/BKWidgetScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace search_list_test {
namespace {

class RecordingSearchDelegate : public BKSearchTableViewControllerDelegate {
public:
    void searchTableViewControllerWithString(BKSearchTableViewController&,
                                             const std::string& value) override {
        values.push_back(value);
    }
    std::vector<std::string> values;
};

// A text metric of its own, whose lines are twice as high as the fixed estimate's (its characters as
// wide, its lines broken wherever the width runs out): a row measured before it came keeps a height too
// short for its lines.
class TallLinesMetrics : public platform::TextMetrics {
public:
    platform::Size measure(std::string_view text, const platform::Font& font, double width,
                           int maxLines) const override {
        double widest = 0;
        int lines = 0;
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const double full = static_cast<double>(platform::utf16Length(text.substr(start, end - start))) *
                                font.pointSize * 0.5;
            widest = std::max(widest, width > 0 ? std::min(full, width) : full);
            lines += width > 0 ? std::max(1, static_cast<int>(std::ceil(full / width))) : 1;
            start = end + 1;
        }
        if (maxLines > 0)
            lines = std::min(lines, maxLines);
        return platform::Size{std::ceil(widest), std::ceil(font.pointSize * 2.4) * lines};
    }
};

// An English customer's store with saved entries of several kinds, a screen holding the field the
// list fills, and a way to open the list over it as the service screens do.
class SearchListTest : public ::testing::Test {
protected:
    static constexpr const char* kCard = "6037991111111111";
    static constexpr const char* kNamedCard = "6219862222222222";
    static constexpr const char* kAccount = "0123456789012";
    static constexpr const char* kIban = "1201 7000 0000 1234 5678 9012";

    SearchListTest() {
        BKRegisterWidgetScreens();
        auto& utility = BKUtility::sharedUtility();
        utility.setManagedObjectContext(app->managedObjectContext());
        utility.setLanguage(1);
        utility.saveUsedNumberWithType(kCard, NumberStorage::Card);
        utility.saveUsedNumberWithTypeAndName(kNamedCard, NumberStorage::Card, "Mina");
        utility.saveUsedNumberWithTypeAndName(kAccount, NumberStorage::AccountNumber, "Salary");
        utility.saveUsedNumberWithTypeAndName(kIban, NumberStorage::IBAN, "Rent");

        screen->view()->addSubview(field);
        driver.showScreen(screen);
    }

    // Makes the list from the storyboard, sets it up and presents it in a navigation controller.
    std::shared_ptr<BKSearchTableViewController> open(std::int32_t type, std::int32_t showRegistered = 0) {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier("searchTableViewController");
        auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(made);
        EXPECT_TRUE(list);
        if (!list)
            return nullptr;
        list->setTextField(field);
        list->setDelegate(delegate);
        list->setAutocompleteType(type);
        list->setShowRegisteredOrNo(showRegistered);
        screen->presentViewController(platform::NavigationController::initWithRootViewController(list), true);
        driver.advance(1);
        return list;
    }

    static std::vector<std::string> rows(BKSearchTableViewController& list) {
        std::vector<std::string> texts;
        auto table = list.tableView();
        table->layoutIfNeeded();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto cell = table->cellForRowAtIndexPath({0, row});
            texts.push_back(cell ? cell->textLabel()->text() : "<not on screen>");
        }
        return texts;
    }

    void addRegisteredAccount(const std::string& number) {
        auto account =
            app->managedObjectContext()->insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(account);
        account->setAccountnumber(number);
    }

    void typeKeys(std::string_view keys) {
        for (char key : keys)
            driver.type(std::string(1, key));
    }

    bool isPresented() const { return screen->presentedViewController() != nullptr; }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    std::shared_ptr<platform::ViewController> screen =
        platform::ViewController::make<platform::ViewController>();
    std::shared_ptr<platform::TextField> field =
        platform::View::make<platform::TextField>(platform::Rect(20, 120, 280, 31));
    std::shared_ptr<RecordingSearchDelegate> delegate = std::make_shared<RecordingSearchDelegate>();
};

TEST_F(SearchListTest, OpensOnEveryEntryOfTheKindWithTheFieldsTextReadyToEdit) {
    field->setText("6219");
    auto list = open(BKSearchTableViewController::kTypeCard);
    ASSERT_TRUE(list);

    EXPECT_EQ(rows(*list), (std::vector<std::string>{kCard, std::string("Mina  ") + kNamedCard}));
    auto bar = list->searchBar();
    EXPECT_EQ(bar->text(), "6219");
    EXPECT_TRUE(bar->isFirstResponder());
    EXPECT_EQ(platform::Keyboard::shared().keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
    EXPECT_EQ(list->navigationItem().rightBarButtonItem()->title(), "OK");
    EXPECT_EQ(list->navigationItem().leftBarButtonItem()->title(), "Cancel");
}

TEST_F(SearchListTest, RowsReadFromTheLanguagesSideInTheLanguageFont) {
    const struct {
        int language;
        const char* font;
        platform::TextAlignment alignment;
        const char* ok;
    } cases[] = {
        {0, "BHoma", platform::TextAlignment::Right, "تأیید"},
        {1, "Helvetica", platform::TextAlignment::Left, "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        BKUtility::sharedUtility().setLanguage(c.language);
        BKUtility::sharedUtility().setFontSize(16);
        auto list = open(BKSearchTableViewController::kTypeAccount);
        ASSERT_TRUE(list);
        auto cell = list->tableView()->cellForRowAtIndexPath({0, 0});
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->textLabel()->font().name, c.font);
        EXPECT_EQ(cell->textLabel()->font().pointSize, 16);
        EXPECT_EQ(cell->textLabel()->textAlignment(), c.alignment);
        EXPECT_EQ(list->navigationItem().rightBarButtonItem()->title(), c.ok);
        list->btnCancel_tap();
        driver.advance(1);
    }
}

// The bar names the kind of entries, the search bar says what it searches, and a list with nothing in
// it says so and how to go on instead of standing blank.
TEST_F(SearchListTest, TheListNamesItsKindAndSaysWhenNothingMatches) {
    const struct {
        std::int32_t type;
        const char* titleKey;
        const char* typed;
        bool empty;
    } cases[] = {
        {BKSearchTableViewController::kTypeCard, "APPLICATION_UI_SAVEDENTRY_CARDS", "", false},
        {BKSearchTableViewController::kTypeAccount, "APPLICATION_UI_SAVEDENTRY_ACCOUNTS", "", false},
        {BKSearchTableViewController::kTypeIBAN, "APPLICATION_UI_SAVEDENTRY_IBANS", "", false},
        {BKSearchTableViewController::kTypeLoan, "APPLICATION_UI_SAVEDENTRY_LOANS", "", true},
        {BKSearchTableViewController::kTypeBill, "APPLICATION_UI_SAVEDENTRY_BILLS", "", true},
        {BKSearchTableViewController::kTypeCard, "APPLICATION_UI_SAVEDENTRY_CARDS", "9", true},
    };
    const std::string note = BKLocalizedString("APPLICATION_UI_SAVEDENTRY_NONE");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.titleKey) + " typed " + c.typed);
        auto list = open(c.type);
        ASSERT_TRUE(list);
        typeKeys(c.typed);
        list->tableView()->layoutIfNeeded();
        EXPECT_EQ(list->title(), BKLocalizedString(c.titleKey));
        EXPECT_EQ(list->searchBar()->placeholder(), BKLocalizedString("APPLICATION_UI_SAVEDENTRY_SEARCH"));
        EXPECT_EQ(static_cast<bool>(driver.findText(note)), c.empty);
        list->btnCancel_tap();
        driver.advance(1);
    }
}

TEST_F(SearchListTest, CardDigitsAreGroupedAndStillMatchTheSavedNumbers) {
    auto list = open(BKSearchTableViewController::kTypeCard);
    ASSERT_TRUE(list);
    typeKeys("62198622");
    EXPECT_EQ(list->searchBar()->text(), "6219-8622");
    EXPECT_EQ(rows(*list), (std::vector<std::string>{std::string("Mina  ") + kNamedCard}));

    typeKeys("22222222");
    EXPECT_EQ(list->searchBar()->text(), "6219-8622-2222-2222");
    // A seventeenth digit would make the text 20 characters long, typed or pasted.
    EXPECT_FALSE(list->searchBar()->insertText("9"));
    EXPECT_FALSE(list->searchBar()->replaceAllText("12345678123456789", platform::TextSource::Paste));
    EXPECT_EQ(list->searchBar()->text(), "6219-8622-2222-2222");
    driver.deleteBackward();
    EXPECT_EQ(list->searchBar()->text(), "6219-8622-2222-222");
    EXPECT_EQ(rows(*list), (std::vector<std::string>{std::string("Mina  ") + kNamedCard}));
}

// An IBAN is shown as printed, "IR" and groups of four, in the rows and in the search bar as it is typed,
// and found by its digits; it is handed over in the form it is saved in, typed or picked.
TEST_F(SearchListTest, AnIbanIsShownConfirmedAndChosenWithItsBlanks) {
    // Beside its name, one run read from the left.
    const std::string kShownRent = "Rent  " + platform::leftToRightRun("IR12 0170 0000 0012 3456 7890 12");
    auto list = open(BKSearchTableViewController::kTypeIBAN);
    ASSERT_TRUE(list);
    EXPECT_EQ(rows(*list), (std::vector<std::string>{kShownRent}));
    typeKeys("12017");
    EXPECT_EQ(list->searchBar()->text(), "IR12 017");
    EXPECT_EQ(rows(*list), (std::vector<std::string>{kShownRent}));
    typeKeys("1");
    EXPECT_TRUE(rows(*list).empty());
    for (int i = 0; i < 6; ++i)
        driver.deleteBackward();
    EXPECT_EQ(list->searchBar()->text(), "");

    typeKeys("123456789012345678901234");
    EXPECT_EQ(list->searchBar()->text(), "IR12 3456 7890 1234 5678 9012 34");
    EXPECT_FALSE(list->searchBar()->insertText("5"));
    driver.tapText("OK");
    EXPECT_EQ(field->text(), "1234 5678 9012 3456 7890 1234");
    EXPECT_EQ(delegate->values, (std::vector<std::string>{"1234 5678 9012 3456 7890 1234"}));
    driver.advance(1);
    EXPECT_FALSE(isPresented());

    delegate->values.clear();
    list = open(BKSearchTableViewController::kTypeIBAN);
    ASSERT_TRUE(list);
    driver.tapRow(list->tableView(), {0, 0});
    EXPECT_EQ(field->text(), kIban);
    EXPECT_EQ(delegate->values, (std::vector<std::string>{kIban}));
}

// An IBAN an earlier version saved as printed is listed, found by its digits and handed over in the
// form every IBAN entry is saved in, which the store then holds.
TEST_F(SearchListTest, AnIbanSavedAsPrintedByAnEarlierVersionIsKeptInTheSavedForm) {
    BKUtility::sharedUtility().saveUsedNumberWithTypeAndName("IR98 0012 3456 7890 1234 5678 90",
                                                             NumberStorage::IBAN, "Old");
    const std::string kShownOld = "Old  " + platform::leftToRightRun("IR98 0012 3456 7890 1234 5678 90");
    const std::string kSaved = "9800 1234 5678 9012 3456 7890";
    auto list = open(BKSearchTableViewController::kTypeIBAN);
    ASSERT_TRUE(list);
    EXPECT_TRUE(env.alerts().alerts().empty());
    EXPECT_EQ(rows(*list).size(), 2u);
    EXPECT_EQ(rows(*list).back(), kShownOld);
    typeKeys("980012");
    EXPECT_EQ(rows(*list), std::vector<std::string>{kShownOld});
    driver.tapRow(list->tableView(), {0, 0});
    EXPECT_EQ(field->text(), kSaved);
    EXPECT_EQ(delegate->values, std::vector<std::string>{kSaved});

    platform::Error error;
    const auto stored = app->managedObjectContext()->executeFetchRequest(
        {NumberStorage::kEntityName,
         platform::Predicate::equals("type", std::int64_t{NumberStorage::IBAN}) &&
             platform::Predicate::equals("name", std::string("Old")),
         {},
         0},
        &error);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<NumberStorage>(stored.front())->number(), kSaved);
    EXPECT_FALSE(app->managedObjectContext()->hasChanges());
}

// A name too long for its row's line stands above its number, the row as high as its lines. A change of
// the text size or of the table's width measures the rows again at the next key, as a list opened
// under the new setting does: a height kept from before would cut the name.
TEST_F(SearchListTest, ARowIsMeasuredAgainForANewTextSizeOrWidth) {
    BKUtility::sharedUtility().saveUsedNumberWithTypeAndName(
        "6037993333333333", NumberStorage::Card, "Rent for the flat on the fourth floor of the tower");
    const platform::IndexPath longRow{0, 2};
    const auto rowHeight = [&](BKSearchTableViewController& list) {
        list.tableView()->layoutIfNeeded();
        return list.tableView()->rectForRowAtIndexPath(longRow).height();
    };
    const struct {
        const char* change;
        std::function<void(BKSearchTableViewController&)> apply;
    } cases[] = {
        {"text size", [](BKSearchTableViewController&) { BKUtility::sharedUtility().setFontSize(20); }},
        {"width",
         [](BKSearchTableViewController& list) {
             auto table = list.tableView();
             table->setFrame(
                 platform::Rect(table->frame().origin, platform::Size{200, table->frame().height()}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        BKUtility::sharedUtility().setFontSize(14);
        auto list = open(BKSearchTableViewController::kTypeCard);
        ASSERT_TRUE(list);
        ASSERT_NE(rows(*list).at(2).find('\n'), std::string::npos);
        const double before = rowHeight(*list);
        c.apply(*list);
        typeKeys("6");
        const double after = rowHeight(*list);
        EXPECT_GT(after, before);
        list->btnCancel_tap();
        driver.advance(1);

        auto fresh = open(BKSearchTableViewController::kTypeCard);
        ASSERT_TRUE(fresh);
        c.apply(*fresh);
        fresh->searchString("*");
        EXPECT_EQ(rowHeight(*fresh), after);
        fresh->btnCancel_tap();
        driver.advance(1);
    }
}

// A row is measured again, at the next key as in a list opened afresh, when the text metric in force or
// the device changes: another metric gives its lines another height, and a tablet's smallest size offered
// is larger, so a name and a number that shared a line at a phone's take two. A row kept from before
// would be cut.
TEST_F(SearchListTest, ARowIsMeasuredAgainUnderANewTextMetricOrDevice) {
    auto& utility = BKUtility::sharedUtility();
    utility.saveUsedNumberWithTypeAndName("6037993333333333", NumberStorage::Card,
                                          "Rent for the flat on the fourth floor of the tower");
    // 44 characters on one line: 264 points at a phone's 12, 308 at a tablet's 14, in a row of 290.
    utility.saveUsedNumberWithTypeAndName("6037994444444444", NumberStorage::Card,
                                          "Savings of the family trip");
    const struct {
        const char* change;
        const char* name;
        std::function<void()> apply;
    } cases[] = {
        {"text metric", "Rent for the flat",
         [] { platform::TextMetrics::setShared(std::make_shared<TallLinesMetrics>()); }},
        {"device", "Savings of the family trip",
         [] { platform::DeviceProfile::setCurrent(platform::DeviceProfile::tablet()); }},
    };
    // The row's text and height.
    const auto shown = [](BKSearchTableViewController& list, const std::string& name) {
        const auto texts = rows(list);
        const auto row = std::find_if(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.find(name) != std::string::npos;
        });
        EXPECT_NE(row, texts.end()) << name;
        const int index = static_cast<int>(row - texts.begin());
        return std::pair{row == texts.end() ? std::string() : *row,
                         list.tableView()->rectForRowAtIndexPath({0, index}).height()};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        platform::TextMetrics::setShared(nullptr);
        platform::DeviceProfile::setCurrent(platform::DeviceProfile::phone());
        auto list = open(BKSearchTableViewController::kTypeCard);
        ASSERT_TRUE(list);
        const auto before = shown(*list, c.name);
        c.apply();
        typeKeys("6");
        const auto after = shown(*list, c.name);
        EXPECT_NE(after, before);
        const double width = list->tableView()->frame().width();
        list->btnCancel_tap();
        driver.advance(1);

        // As wide as the first: a tablet's list is made at its screen's width.
        auto fresh = open(BKSearchTableViewController::kTypeCard);
        ASSERT_TRUE(fresh);
        auto table = fresh->tableView();
        table->setFrame(
            platform::Rect(table->frame().origin, platform::Size{width, table->frame().height()}));
        fresh->searchString("6");
        EXPECT_EQ(shown(*fresh, c.name), after);
        fresh->btnCancel_tap();
        driver.advance(1);
    }
    platform::TextMetrics::setShared(nullptr);
}

// Below a name too long to share its line, an IBAN as printed is read on one line at every size offered,
// in both languages: where it is wider than the row, both lines are drawn smaller, as far as it needs,
// rather than the number broken at its blanks; the name wraps whole above it.
TEST_F(SearchListTest, AnIbanBelowALongNameKeepsItsOneLineAtEverySize) {
    BKUtility::sharedUtility().saveUsedNumberWithTypeAndName(
        "8205 4010 2680 0208 1790 9002", NumberStorage::IBAN, "Mohammad Reza Karimi Tehrani of the north");
    const auto& metrics = platform::TextMetrics::shared();
    for (const std::int64_t language : {0, 1}) {
        for (const std::int64_t size : BKOfferedFontSizes()) {
            SCOPED_TRACE(std::to_string(size) + (language == 0 ? " in Persian" : " in English"));
            BKUtility::sharedUtility().setLanguage(language);
            BKUtility::sharedUtility().setFontSize(size);
            auto list = open(BKSearchTableViewController::kTypeIBAN);
            ASSERT_TRUE(list);
            const auto texts = rows(*list);
            const auto longRow = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
                return text.find("Tehrani") != std::string::npos;
            });
            ASSERT_NE(longRow, texts.end());
            const auto cell =
                list->tableView()->cellForRowAtIndexPath({0, static_cast<int>(longRow - texts.begin())});
            const auto& label = cell->textLabel();
            const std::string text = label->text();
            const auto lineEnd = text.find('\n');
            ASSERT_NE(lineEnd, std::string::npos);
            const std::string name = text.substr(0, lineEnd);
            const std::string number = text.substr(lineEnd + 1);
            const double width = label->bounds().width();
            EXPECT_LE(metrics.measure(number, label->font(), 0, 1).width, width) << number;
            EXPECT_LE(metrics.measure(name, label->font(), width, 0).height +
                          metrics.measure(number, label->font(), 0, 1).height,
                      label->bounds().height())
                << "the name's lines and the number's line stand in the row";
            EXPECT_GE(label->font().pointSize, size * BKSmallestOfferedScale(BKLanguageFont()) - 1e-9);
            list->btnCancel_tap();
            driver.advance(1);
        }
    }
}

TEST_F(SearchListTest, OkRefusesAPersianTextWithoutTellingAnyone) {
    field->setText("علی");
    auto list = open(BKSearchTableViewController::kTypeAccount);
    ASSERT_TRUE(list);
    driver.tapText("OK");

    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Attention");
    // The letters refused are named, each in a run of its own.
    EXPECT_EQ(alert->message,
              "Blanks, Persian letters and the characters \" & . / : ; < = > ? \\ are not allowed.\n"
              "Not accepted here: \u2068“ع”\u2069 \u2068“ل”\u2069 \u2068“ی”\u2069");
    EXPECT_EQ(alert->buttonTitles, (std::vector<std::string>{"OK"}));
    driver.tapAlertButton(0);
    EXPECT_TRUE(delegate->values.empty());
    EXPECT_EQ(field->text(), "علی");
    EXPECT_TRUE(isPresented());
}

// A number pasted in Persian digits (the list's ASCII number pad has no such keys) is taken in the
// ASCII digits the bank takes, grouped as the list shows it, and handed over so.
TEST_F(SearchListTest, OkHandsOverPersianDigitsAsTheirDigits) {
    auto list = open(BKSearchTableViewController::kTypeCard);
    ASSERT_TRUE(list);
    driver.paste("\u06F6\u06F0\u06F4\u06F5\u06F5\u06F5\u06F1\u06F0");
    EXPECT_EQ(list->searchBar()->text(), "6045-5510");
    driver.tapText("OK");
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(field->text(), "6045-5510");
    EXPECT_EQ(delegate->values, (std::vector<std::string>{"6045-5510"}));
}

TEST_F(SearchListTest, RegisteredAccountsFollowTheSavedEntriesWhateverIsTyped) {
    addRegisteredAccount("0111111111111");
    addRegisteredAccount("0222222222222");
    auto list =
        open(BKSearchTableViewController::kTypeAccount, BKSearchTableViewController::kShowRegisteredAccounts);
    ASSERT_TRUE(list);
    EXPECT_EQ(rows(*list),
              (std::vector<std::string>{"Salary  0123456789012", "0111111111111", "0222222222222"}));

    typeKeys("9");
    EXPECT_EQ(rows(*list), (std::vector<std::string>{"0111111111111", "0222222222222"}));
    driver.tapRow(list->tableView(), {0, 1});
    EXPECT_EQ(field->text(), "0222222222222");
    EXPECT_EQ(delegate->values, (std::vector<std::string>{"0222222222222"}));
    driver.advance(1);
    EXPECT_FALSE(isPresented());
}

TEST_F(SearchListTest, ANameMatchesIgnoringCase) {
    auto list = open(BKSearchTableViewController::kTypeAccount);
    ASSERT_TRUE(list);
    list->searchString("sAL");
    EXPECT_EQ(rows(*list), (std::vector<std::string>{"Salary  0123456789012"}));
    list->searchString("012");
    EXPECT_EQ(rows(*list), (std::vector<std::string>{"Salary  0123456789012"}));
    list->searchString("13");
    EXPECT_TRUE(rows(*list).empty());
}

TEST_F(SearchListTest, ChoosingAnEntryTellsTheDelegateOnceAndCloses) {
    field->setText("old");
    auto list = open(BKSearchTableViewController::kTypeCard);
    ASSERT_TRUE(list);
    driver.tapRow(list->tableView(), {0, 1});
    EXPECT_EQ(field->text(), kNamedCard);
    EXPECT_EQ(delegate->values, (std::vector<std::string>{kNamedCard}));
    driver.advance(1);
    EXPECT_FALSE(isPresented());
}

TEST_F(SearchListTest, CancelLeavesTheFieldAndTheDelegateAlone) {
    field->setText("1234");
    auto list = open(BKSearchTableViewController::kTypeCard);
    ASSERT_TRUE(list);
    typeKeys("5");
    driver.tapText("Cancel");
    driver.advance(1);
    EXPECT_FALSE(isPresented());
    EXPECT_EQ(field->text(), "1234");
    EXPECT_TRUE(delegate->values.empty());
}

TEST_F(SearchListTest, AnEmptyTextConfirmedClearsTheField) {
    field->setText("12");
    auto list = open(BKSearchTableViewController::kTypeLoan);
    ASSERT_TRUE(list);
    driver.deleteBackward();
    driver.deleteBackward();
    driver.tapText("OK");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(delegate->values, (std::vector<std::string>{""}));
}

TEST_F(SearchListTest, DraggingTheTablePutsTheKeyboardAway) {
    auto list = open(BKSearchTableViewController::kTypeCard);
    ASSERT_TRUE(list);
    ASSERT_TRUE(platform::Keyboard::shared().isShown());
    list->tableView()->dragBy(0, 10);
    EXPECT_FALSE(list->searchBar()->isFirstResponder());
    EXPECT_FALSE(platform::Keyboard::shared().isShown());
}

} // namespace
} // namespace search_list_test
