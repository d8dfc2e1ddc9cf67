// The transfer receipt as its callers push it: its rows, its way back to the root, and its three
// actions (the picture and the text go through the shared sharing helpers, tested in tests/ui), a save
// the store cannot keep among them.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKSavedEntries.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/TextDirection.h"
#include "platform/media/Image.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/PopoverController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewTreeDump.h"
#include "testing/RecordingMessageComposers.h"
#include "testing/RecordingShareSheets.h"
#include "testing/SaveFailures.h"
#include "testing/ShippedStrings.h"
#include "testing/StoreFileSearch.h"
#include "testing/ViewTreeDump.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"
#include "ui/VXStyledAlertView.h"

#include <gtest/gtest.h>

namespace transfer_receipt_test {
namespace {

using Receipt = BKTransferReceiptTableViewController;

// One receipt row as the tests compare it; kind and logo are empty when the cell hides its kind
// label or shows no image.
struct Row {
    std::string caption;
    std::string kind;
    // As a dump writes it: a masked number's left-to-right run between "<ltr>" and "</ltr>".
    std::string value;
    std::string logo;
    bool operator==(const Row&) const = default;
};

// Lets gtest print a mismatched Row readably in failure messages.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "{" << row.caption << " | " << row.kind << " | " << row.value << " | " << row.logo << "}";
}

// An English customer on a phone with the application's screens; receipts are pushed over a root
// screen as the confirmation screens push them.
class TransferReceiptTest : public ScreenTest {
protected:
    explicit TransferReceiptTest(testing_support::TestEnvironment::Options options = {})
        : ScreenTest(std::move(options)) {
        // `app` is a member with a default initializer, so it already exists when this body runs;
        // the shared utility and savedEntries then work through the same managed object context.
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    // A receipt of an account-to-account transfer with every value set.
    std::shared_ptr<Receipt> makeReceipt() {
        // The screen is made by name through the language screen factory. A name that yields
        // another type gives null; EXPECT_TRUE records that, and the early return hands the null
        // back so the caller's own ASSERT can stop.
        auto receipt = std::dynamic_pointer_cast<Receipt>(
            BKInstantiateLanguageScreen("transferReceiptTableViewController"));
        EXPECT_TRUE(receipt);
        if (!receipt)
            return receipt;
        receipt->setSrcTransferType(Receipt::kAccount);
        receipt->setDestTransferType(Receipt::kAccount);
        receipt->setSource("0100123456000");
        receipt->setDestination("0100987654002");
        receipt->setOwnerName("Reza Karimi");
        receipt->setAmount("1250000");
        receipt->setTime("1404/12/10 12:00");
        receipt->setTraceNo("445566");
        receipt->setSmsContent("Transfer of 1,250,000 Rial. Trace number: 445566");
        return receipt;
    }

    // Shows `receipt` pushed over a root screen.
    void push(const std::shared_ptr<Receipt>& receipt) {
        // The root is shown first so that the receipt is pushed over it on the root navigation
        // controller, without animation; one driver step follows before any row is read.
        driver.showScreen(root);
        driver.rootNavigationController()->pushViewController(receipt, false);
        driver.advance(1);
    }

    // Reads section 0 only, which holds the data rows.
    std::vector<Row> rows(Receipt& receipt) {
        std::vector<Row> out;
        auto table = receipt.tableView();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            // Each row is scrolled to the top and laid out before its cell is requested, so rows
            // below the first screenful also yield cells.
            table->setContentOffset({0, table->rectForRowAtIndexPath({0, row}).minY()});
            table->layoutIfNeeded();
            auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, row}));
            // A cell of another type is recorded as "<no cell>" instead of ending the loop, so the
            // whole row list still prints in the failure message.
            if (!cell) {
                out.push_back({"<no cell>", "", "", ""});
                continue;
            }
            auto kind = cell->customTextLabel2();
            auto logo = cell->bankIconImageView();
            // The value goes through dumpText, which is why expected values carry "<ltr>" and
            // "</ltr>" around masked numbers.
            out.push_back({cell->customTextLabel()->text(), kind && !kind->isHidden() ? kind->text() : "",
                           platform::dumpText(cell->textValue()->text()),
                           logo && logo->image() ? logo->image()->name() : ""});
        }
        return out;
    }

    std::string valueOfRow(Receipt& receipt, int row) {
        // at() throws for an index past the rows read, which fails the test instead of reading out
        // of bounds.
        return rows(receipt).at(static_cast<std::size_t>(row)).value;
    }

    // One stored NumberStorage entry. Its type equals the receipt's destination kind, e.g. 1 for
    // an account, as the save tests expect.
    struct Saved {
        std::string number;
        std::string name;
        std::int64_t type;
        bool operator==(const Saved&) const = default;
    };
    // Fetches NumberStorage objects from the app's context and copies number, name and type from
    // each, in the order the fetch returns them.
    std::vector<Saved> savedEntries() {
        std::vector<Saved> out;
        platform::Error error;
        for (auto& object : app->managedObjectContext()->executeFetchRequest(
                 {NumberStorage::kEntityName, {}, {}, 0}, &error)) {
            auto entry = std::dynamic_pointer_cast<NumberStorage>(object);
            out.push_back({entry->number(), entry->name(), entry->type()});
        }
        return out;
    }

    // Taps the footer's Save tile, the table scrolled to its end.
    void tapSave(Receipt& receipt) {
        auto table = receipt.tableView();
        // Puts the bottom of the content at the bottom of the bounds so the footer's tiles are on
        // screen for tapText to find by their localized titles.
        table->setContentOffset({0, table->contentSize().height - table->bounds().height()});
        table->layoutIfNeeded();
        driver.tapText(BKLocalizedString("APPLICATION_UI_SAVE"));
        driver.advance(1);
    }

    // Taps Save, types `name` into the dialog and taps its button `index`.
    void save(Receipt& receipt, const std::string& name, int index) {
        tapSave(receipt);
        auto dialog = receipt.saveDialog();
        // ASSERT_TRUE returns from this helper only; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(dialog);
        // An empty name types nothing and leaves the dialog's field as it opened.
        if (!name.empty())
            driver.type(name);
        // Button 0 is Cancel and button 1 confirms, as the save tests below check.
        driver.tap(dialog->buttonAtIndex(index));
        driver.advance(1);
    }

    // A fresh app delegate and root probe screen for each test.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    std::shared_ptr<ProbeTableScreen> root = platform::ViewController::make<ProbeTableScreen>();
};

// A card source and an IBAN destination. The amount stays "1250000" without commas because only a
// rial account source regroups it.
TEST_F(TransferReceiptTest, ShowsEachKindMaskedWithItsNameAndLogo) {
    auto receipt = makeReceipt();
    receipt->setSrcTransferType(Receipt::kCard);
    receipt->setSource("6045551012345670");
    receipt->setDestTransferType(Receipt::kIBAN);
    receipt->setDestination("IR120170000000001234567890");
    push(receipt);
    EXPECT_EQ(rows(*receipt),
              (std::vector<Row>{{"From", "Card", "<ltr>************ 5670</ltr>", "604555.png"},
                                {"To", "IBAN", "IR12 0170 0000 0000 1234 5678 90", ""},
                                {"Owner", "", "Reza Karimi", ""},
                                {"Amount (Rial)", "", "1250000", ""},
                                {"Trace number", "", "445566", ""},
                                {"Time", "", "1404/12/10 12:00", ""}}));
    // The footer's section comes after the data rows and holds no rows of its own.
    EXPECT_EQ(receipt->tableView()->numberOfSections(), 2);
    EXPECT_EQ(receipt->tableView()->numberOfRowsInSection(1), 0);
}

struct KindRowCase {
    int kind;
    const char* number;
    Row row;
};

// Accounts and facilities carry the bank's logo; a card's logo that the bank has no picture of, an
// unknown kind and numbers too short for their kind show what they have.
TEST_F(TransferReceiptTest, TheDestinationRowOfEveryKind) {
    // "0100987654002" has 13 characters: nine are masked and "4002" shows. "01009" has fewer than
    // nine, so nothing follows the mask. Kind 9 matches no kind, so the number shows as typed with
    // no kind name or logo. Neither card here gets a logo.
    const KindRowCase cases[] = {
        {Receipt::kAccount, "0100987654002", {"To", "Account", "<ltr>********* 4002</ltr>", "604555.png"}},
        {Receipt::kFacility, "1234567890123", {"To", "Facility", "<ltr>********* 0123</ltr>", "604555.png"}},
        {Receipt::kCard, "6219861234567890", {"To", "Card", "<ltr>************ 7890</ltr>", ""}},
        {9, "0100987654002", {"To", "", "0100987654002", ""}},
        {Receipt::kCard, "6219861234567890123", {"To", "Card", "<ltr>************ 0123</ltr>", ""}},
        {Receipt::kCard, "604", {"To", "Card", "<ltr>************ 604</ltr>", ""}},
        {Receipt::kAccount, "01009", {"To", "Account", "<ltr>********* </ltr>", "604555.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.number);
        // Each case builds and pushes a fresh receipt over the root, and only row 1, the
        // destination, is compared.
        auto receipt = makeReceipt();
        receipt->setDestTransferType(c.kind);
        receipt->setDestination(c.number);
        push(receipt);
        EXPECT_EQ(rows(*receipt).at(1), c.row);
    }
}

TEST_F(TransferReceiptTest, AnEmptyOrUnsetOwnerShowsADash) {
    // Both an unset optional and an empty string must show "-".
    for (const auto& owner : {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto receipt = makeReceipt();
        receipt->setOwnerName(owner);
        push(receipt);
        EXPECT_EQ(valueOfRow(*receipt, Receipt::kOwnerRow), "-");
    }
}

// Every value, the owner's name and an IBAN as printed among them, shrinks to fit its band rather than end
// in "…" (and wraps below the smallest size offered).
TEST_F(TransferReceiptTest, EveryValueShrinksToFit) {
    // Runs once without an IBAN and once with one; the IBAN's printed form, "IR12 0170 0000 0000
    // 1234 5678 90", is the longest value here.
    for (const bool toIBAN : {false, true}) {
        SCOPED_TRACE(toIBAN);
        auto receipt = makeReceipt();
        if (toIBAN) {
            receipt->setDestTransferType(Receipt::kIBAN);
            receipt->setDestination("IR120170000000001234567890");
        }
        push(receipt);
        auto table = receipt->tableView();
        // Checks all kRowCount rows, each of which must let its value label shrink its font to fit
        // the width.
        for (int row = 0; row < Receipt::kRowCount; ++row) {
            auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, row}));
            ASSERT_TRUE(cell);
            EXPECT_TRUE(cell->textValue()->adjustsFontSizeToFitWidth()) << row;
        }
    }
}

// makeReceipt's source "0100123456000" has "00" as its eleventh and twelfth characters, read as
// rial, so "1250000" shows as "1,250,000" under "Amount (Rial)".
TEST_F(TransferReceiptTest, TheAmountRowFollowsTheSourceAccountsCurrency) {
    auto rial = makeReceipt();
    push(rial);
    EXPECT_EQ(rows(*rial).at(Receipt::kAmountRow), (Row{"Amount (Rial)", "", "1,250,000", ""}));

    auto foreign = makeReceipt();
    // Here those two characters are "01", so the amount stays as typed and the caption becomes the
    // APPLICATION_UI_AMOUNT2 text.
    foreign->setSource("0200001001019");
    foreign->setAmount("1250000");
    push(foreign);
    EXPECT_EQ(rows(*foreign).at(Receipt::kAmountRow),
              (Row{BKLocalizedString("APPLICATION_UI_AMOUNT2"), "", "1250000", ""}));
}

TEST_F(TransferReceiptTest, AnUnsetTimeIsNowInThePersianCalendarAndAnEmptyOneStaysEmpty) {
    // The wall clock is fixed, so the receipt's "now" is a known instant.
    env.clock().setWallDate(platform::Date{1'742'461'740}); // 2025-03-20 09:09 UTC
    auto now = makeReceipt();
    // With no time set, the receipt formats the clock's current date; this instant reads
    // "1404/01/01 09:09".
    now->setTime(std::nullopt);
    push(now);
    EXPECT_EQ(valueOfRow(*now, Receipt::kTimeRow), "1404/01/01 09:09");

    auto empty = makeReceipt();
    // An empty string counts as a set time and is shown as given, not replaced by now.
    empty->setTime("");
    push(empty);
    EXPECT_EQ(valueOfRow(*empty, Receipt::kTimeRow), "");
}

TEST_F(TransferReceiptTest, CancelReturnsToTheRoot) {
    auto receipt = makeReceipt();
    push(receipt);
    // Cancel is the left bar button. Its action, with one driver step, must leave the root as the
    // visible screen.
    auto cancel = receipt->navigationItem().leftBarButtonItem();
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->title(), "Cancel");
    cancel->performAction();
    driver.advance(1);
    EXPECT_EQ(driver.visibleScreen(), root);
}

struct SaveCase {
    int language;
    int kind;
    const char* destination;
    const char* name;
    // The number as the dialog's sentence names it.
    std::string shown;
    std::string savedNumber;
};

// The dialog names the number in its sentence as one left-to-right run, an IBAN as printed, so that the
// Persian sentence that begins with it still reads right to left; what is saved is the number in its
// kind's stored form.
TEST_F(TransferReceiptTest, SaveAsksForANameAndStoresTheDestinationOfItsKind) {
    // In each case the language is set first, so the dialog sentence comes from that table. An
    // IBAN shows with "IR" and in fours but is saved without "IR", e.g. "1201 7000 0000 0012 3456
    // 7890". A facility shows as typed and is saved in fours, "1234 5678 9012 3". Accounts and
    // cards are saved unchanged.
    const SaveCase cases[] = {
        {1, Receipt::kIBAN, "IR120170000000001234567890", "Rent", "IR12 0170 0000 0000 1234 5678 90",
         "1201 7000 0000 0012 3456 7890"},
        {0, Receipt::kIBAN, "IR070900000000001234567890", "Rent", "IR07 0900 0000 0000 1234 5678 90",
         "0709 0000 0000 0012 3456 7890"},
        {1, Receipt::kFacility, "1234567890123", "", "1234567890123", "1234 5678 9012 3"},
        {1, Receipt::kAccount, "0100987654002", "Reza", "0100987654002", "0100987654002"},
        {0, Receipt::kCard, "6045553011122233", "Card of Reza", "6045553011122233", "6045553011122233"},
    };
    // The store is not cleared between cases, so the expected list grows by one each time; each
    // check also confirms that earlier entries stay and none is doubled.
    std::vector<Saved> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        BKUtility::sharedUtility().setLanguage(c.language);
        auto receipt = makeReceipt();
        ASSERT_TRUE(receipt);
        receipt->setDestTransferType(c.kind);
        receipt->setDestination(c.destination);
        push(receipt);
        tapSave(*receipt);
        auto dialog = receipt->saveDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->message(),
                  platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ADDAUTOCOMPLETENAME"),
                                           {platform::leftToRightRun(c.shown)}));
        // With language 0 the sentence's first strong character must be right-to-left, so the
        // left-to-right run around the number cannot set the sentence's direction.
        EXPECT_EQ(platform::firstStrongDirection(dialog->message()),
                  c.language == 0 ? platform::TextDirection::RightToLeft
                                  : platform::TextDirection::LeftToRight);
        ASSERT_EQ(dialog->buttons().size(), 2u);
        EXPECT_EQ(dialog->buttonAtIndex(0)->currentTitle(), BKLocalizedString("APPLICATION_UI_CANCEL"));
        ASSERT_EQ(dialog->textFields().size(), 1u);
        // The name field's placeholder is the owner name set in makeReceipt.
        EXPECT_EQ(dialog->textFields()[0]->placeholder(), "Reza Karimi");
        // The facility case types nothing and expects an empty name to be stored.
        if (*c.name)
            driver.type(c.name);
        driver.tap(dialog->buttonAtIndex(1));
        driver.advance(1);
        expected.push_back({c.savedNumber, c.name, c.kind});
        EXPECT_EQ(savedEntries(), expected);
    }
    // Across all five saves, no alert was raised, neither "same" nor a failure.
    EXPECT_TRUE(env.alerts().alerts().empty());
}

TEST_F(TransferReceiptTest, CancelStoresNothingAndASecondSaveIsReportedAsTheSame) {
    auto receipt = makeReceipt();
    push(receipt);
    // Button 0 cancels: nothing is stored and the dialog is gone.
    save(*receipt, "Reza", 0);
    EXPECT_TRUE(savedEntries().empty());
    EXPECT_FALSE(receipt->saveDialog());

    save(*receipt, "Reza", 1);
    // A second save of the same number, even under a new name, keeps only the first entry, "Reza",
    // and raises exactly one alert with the APPLICATION_UI_SAME text.
    save(*receipt, "Reza again", 1);
    EXPECT_EQ(savedEntries(), (std::vector<Saved>{{"0100987654002", "Reza", 1}}));
    ASSERT_EQ(env.alerts().alerts().size(), 1u);
    EXPECT_EQ(env.alerts().alerts()[0].message, BKLocalizedString("APPLICATION_UI_SAME"));
}

TEST_F(TransferReceiptTest, AnUnknownKindOffersNoSaveDialog) {
    auto receipt = makeReceipt();
    // Kind 4 lies past the four named kinds, 0 to 3.
    receipt->setDestTransferType(4);
    push(receipt);
    // btn_save is called directly rather than through a tap on the tile.
    receipt->btn_save();
    driver.advance(1);
    EXPECT_FALSE(receipt->saveDialog());
    EXPECT_TRUE(savedEntries().empty());
}

// The recorders capture each share sheet and message composer the receipt presents, so the test
// can read and close them. Tiles are tapped by their English titles.
TEST_F(TransferReceiptTest, TheFooterTilesShareSendAndSave) {
    testing_support::RecordingShareSheets sheets;
    testing_support::RecordingMessageComposers composers;
    auto receipt = makeReceipt();
    push(receipt);
    auto table = receipt->tableView();
    table->setContentOffset({0, table->contentSize().height - table->bounds().height()});
    table->layoutIfNeeded();
    driver.tapText("Share");
    driver.advance(1);
    ASSERT_EQ(sheets.sheets().size(), 1u);
    // The picture is shared as a JPEG image, the first activity item.
    EXPECT_EQ(sheets.last()->activityItems().at(0).kind, platform::ActivityItem::Kind::JpegImage);
    sheets.cancel();
    driver.advance(1);

    driver.tapText("SMS");
    driver.advance(1);
    ASSERT_EQ(composers.composers().size(), 1u);
    // The SMS body is the receipt's smsContent, word for word.
    EXPECT_EQ(composers.last()->body(), "Transfer of 1,250,000 Rial. Trace number: 445566");
    composers.finish(platform::MessageComposeResult::Cancelled);
    driver.advance(1);
    // Cancelling the composer leaves nothing presented over the receipt.
    EXPECT_FALSE(receipt->presentedViewController());

    // With smsContent unset, the composer opens with an empty body; the Failed result then closes
    // it.
    receipt->setSmsContent(std::nullopt);
    receipt->btn_sms();
    EXPECT_EQ(composers.last()->body(), "");
    composers.finish(platform::MessageComposeResult::Failed);
    driver.advance(1);

    // The Save tile opens the same name dialog that the save tests use.
    driver.tapText("Save");
    driver.advance(1);
    EXPECT_TRUE(receipt->saveDialog());
}

TEST_F(TransferReceiptTest, OpeningTheMenuEndsEditing) {
    auto receipt = makeReceipt();
    push(receipt);
    // A text field is added and made first responder, so the test can see whether menuAnimated
    // ends its editing.
    auto field = platform::View::make<platform::TextField>(platform::Rect(0, 0, 100, 30));
    receipt->view()->addSubview(field);
    field->becomeFirstResponder();
    ASSERT_TRUE(field->isFirstResponder());
    receipt->menuAnimated(true);
    EXPECT_FALSE(field->isFirstResponder());
}

class TabletTransferReceiptTest : public TransferReceiptTest {
protected:
    // Static, so it can run in the constructor's initializer list before the base exists; it only
    // switches the device profile to a tablet.
    static testing_support::TestEnvironment::Options tablet() {
        testing_support::TestEnvironment::Options options;
        options.device = platform::DeviceProfile::tablet();
        return options;
    }
    TabletTransferReceiptTest() : TransferReceiptTest(tablet()) {}
};

TEST_F(TabletTransferReceiptTest, RowsAreTallerAndTheSheetShowsInAPopover) {
    testing_support::RecordingShareSheets sheets;
    auto receipt = makeReceipt();
    push(receipt);
    auto table = receipt->tableView();
    // On a tablet each row is 80 points tall, and the value field 60.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 80);
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->textValue()->frame().height(), 60);
    // On a tablet the share sheet becomes the content of sharingPopover instead of being presented
    // over the receipt, so presentedViewController stays null.
    receipt->btn_share();
    driver.advance(1);
    ASSERT_TRUE(receipt->sharingPopover());
    EXPECT_EQ(receipt->sharingPopover()->contentViewController(), sheets.last());
    EXPECT_FALSE(receipt->presentedViewController());
}

// Header, rows of 80 points with doubled value bands, and the footer's tiles with the middle title
// raised.
TEST_F(TabletTransferReceiptTest, Layout) {
    auto receipt = makeReceipt();
    push(receipt);
    // The whole view tree must match the stored dump "transfer_receipt_tablet"; any layout change
    // means that dump must change with it.
    testing_support::expectViewTreeMatches(*receipt->view(), "transfer_receipt_tablet");
}

// The receipt over a store whose saves can be made to fail.
class StoreFailureTransferReceiptTest : public testing_support::SaveFailures, public TransferReceiptTest {
protected:
    // SaveFailures is listed as the first base, so it is built before the fixture's app and
    // screens and destroyed after them. TearDown lets saves through again, so a failing case
    // cannot leave failures on for later tests.
    void TearDown() override { SaveFailures::letSavesThrough(); }
};

// Save while the store cannot take the entry (another program's write lock, a full disk, a run without a
// store): she is told, the dialog closes, and nothing of the entry is left pending for another save to
// write. Once saves go through again, an unrelated save writes only itself, and Save on the same receipt
// keeps the entry once.
TEST_F(StoreFailureTransferReceiptTest, ASaveTheStoreCannotKeepIsToldAndCanBeMadeAgain) {
    struct Case {
        testing_support::SaveFailure cause;
        int kind;
        const char* destination;
        const char* name;
        // The entry as the file keeps it.
        std::string stored;
    };
    const Case cases[] = {
        {testing_support::SaveFailure::WriteLock, Receipt::kAccount, "0100987654002", "Reza",
         "0100987654002|Reza|1"},
        {testing_support::SaveFailure::FullDisk, Receipt::kIBAN, "IR120170000000001234567890", "Rent",
         "1201 7000 0000 0012 3456 7890|Rent|2"},
        {testing_support::SaveFailure::NoStore, Receipt::kCard, "6045553011122233", "Card of Reza",
         "6045553011122233|Card of Reza|0"},
    };
    const std::string unrelated = testing_support::kUnrelatedSavedEntry;
    // The alert expected on a failed save: its title and its message, joined by " / ".
    const std::string notSaved = testing_support::shippedWords("APPLICATION_UI_ATTENTION1") + " / " +
                                 testing_support::shippedWords("ERR_NOT_SAVED");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing_support::describe(c.cause));
        // Each case starts from an empty store; the delete call itself must report success.
        EXPECT_TRUE(BKSavedEntries(app->managedObjectContext()).deleteSavedEntries(std::nullopt));
        auto receipt = makeReceipt();
        ASSERT_TRUE(receipt);
        receipt->setDestTransferType(c.kind);
        receipt->setDestination(c.destination);
        push(receipt);

        makeSavesFail(c.cause);
        // While the store refuses saves, confirming the dialog gives exactly one titled alert. The
        // dialog closes, the receipt stays visible, the context holds no pending change, and the
        // file holds no entry.
        save(*receipt, c.name, 1);
        EXPECT_EQ(env.alerts().takeTitledMessages(), std::vector<std::string>{notSaved});
        EXPECT_FALSE(receipt->saveDialog()) << "the dialog closed";
        EXPECT_EQ(driver.visibleScreen(), receipt);
        EXPECT_FALSE(app->managedObjectContext()->hasChanges()) << "nothing of it is pending";
        EXPECT_EQ(testing_support::savedEntriesInTheFile(), std::vector<std::string>{});
        letSavesThrough();

        // Once saves go through again, an unrelated save writes only its own entry, which shows
        // that the refused entry was dropped from the context.
        EXPECT_EQ(testing_support::savedEntriesAfterAnUnrelatedSave(), std::vector<std::string>{unrelated})
            << "the refused entry was not kept back";

        // Saving again on the same receipt raises no alert, not even "same", because the refused
        // entry was never kept. The file then holds the unrelated entry followed by this one.
        save(*receipt, c.name, 1);
        EXPECT_EQ(env.alerts().takeTitledMessages(), std::vector<std::string>{});
        EXPECT_FALSE(receipt->saveDialog());
        EXPECT_EQ(testing_support::savedEntriesInTheFile(), (std::vector<std::string>{unrelated, c.stored}));
        EXPECT_FALSE(app->managedObjectContext()->hasChanges());
    }
}

} // namespace
} // namespace transfer_receipt_test
