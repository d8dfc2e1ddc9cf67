/*
 * Drives the share sheet through a test Driver that taps visible text and advances the virtual
 * clock, then checks the outcome the completion handler receives and what lands on disk under the
 * shared items folder. Small helpers build a JPEG, read a file's bytes, read a path's permission
 * bits and list a folder. The fixture's presentSheet shows a screen, presents a sheet modally and
 * waits out the transition; the handler stores the outcome in the fixture, so looping tests reset
 * it before each case. Outcomes arrive only once the dismissal transition has been advanced
 * through.
 */
#include "platform/foundation/DataFolder.h"
#include "platform/foundation/InterfaceLanguage.h"
#include "platform/render/JpegCodec.h"
#include "platform/services/ActivityTypes.h"
#include "platform/services/ActivityViewController.h"
#include "platform/services/ServiceSheetView.h"
#include "platform/services/SharedItemFiles.h"
#include "platform/view/Label.h"
#include "platform/view/PopoverArrowDirection.h"
#include "platform/view/PopoverController.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/RecordingShareSheets.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>

namespace share_sheet_test {
namespace {

using namespace platform;
namespace fs = std::filesystem;

// A 4×3 image of one colour, encoded at quality 0.0; saved pictures are compared byte for byte
// with this output.
std::vector<std::uint8_t> smallJpeg() {
    PixelBuffer pixels(4, 3);
    for (auto& p : pixels.pixels)
        p = 0xFF336699u;
    return encodeJPEG(pixels, 0.0);
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned modeOf(const fs::path& path) {
    struct stat status {};
    // Only the permission bits are kept; a path that stat cannot find gives 0, which fails any
    // 0600 or 0700 check.
    return ::stat(path.c_str(), &status) == 0 ? (status.st_mode & 0777u) : 0u;
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code overload yields no entries for a missing folder instead of throwing.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        files.push_back(entry.path());
    return files;
}

class ShareSheetTest : public ::testing::Test {
protected:
    // Shows a plain screen and presents a sheet of `items` from it, modally; the completion is kept.
    std::shared_ptr<ActivityViewController> presentSheet(std::vector<ActivityItem> items) {
        driver.showScreen(screen, false);
        auto sheet = ActivityViewController::create(std::move(items));
        sheet->setCompletionHandler([this](const ActivityOutcome& o) { outcome = o; });
        screen->presentViewController(sheet, true);
        // Waiting out the transition finishes the presentation before the caller taps a button.
        driver.advance(kModalTransitionDuration);
        return sheet;
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<ViewController> screen = ViewController::make();
    std::optional<ActivityOutcome> outcome;
};

TEST_F(ShareSheetTest, SaveWritesEachItemToANewPrivateFileUnderSharedAndDismisses) {
    struct Case {
        const char* name;
        ActivityItem item;
        std::string expectedBytes;
        const char* extension;
    };
    const auto jpeg = smallJpeg();
    // Each item is saved with an extension chosen by its kind, and its file must hold exactly the
    // item's bytes: the encoded JPEG, or the text with its newline and non-Latin letters
    // unchanged.
    const std::vector<Case> cases{
        {"picture", ActivityItem::jpegImage(jpeg), std::string(jpeg.begin(), jpeg.end()), ".jpg"},
        {"text", ActivityItem::plainText("Trace 123\nسلام"), "Trace 123\nسلام", ".txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the folder each time means the single file found belongs to this case and the
        // folder's mode comes from a fresh creation.
        fs::remove_all(sharedItemsFolder());
        outcome.reset();
        auto sheet = presentSheet({c.item});
        driver.tapText("Save");
        EXPECT_FALSE(outcome) << "told only once the sheet has gone";
        driver.advance(kModalTransitionDuration);

        ASSERT_TRUE(outcome);
        EXPECT_TRUE(outcome->completed);
        EXPECT_EQ(outcome->activityType, UIActivityTypeSaveToSharedFolder);
        const auto files = filesIn(sharedItemsFolder());
        ASSERT_EQ(files.size(), 1u) << "one file and no temporary left over";
        ASSERT_EQ(outcome->savedFiles, files);
        EXPECT_EQ(files[0].parent_path(), DataFolder::root() / "Shared");
        EXPECT_EQ(files[0].extension(), c.extension);
        EXPECT_EQ(contentsOf(files[0]), c.expectedBytes);
        // The saved file is open to its owner alone (0600), and so is the folder (0700).
        EXPECT_EQ(modeOf(files[0]), 0600u);
        EXPECT_EQ(modeOf(sharedItemsFolder()), 0700u);
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        EXPECT_FALSE(sheet->view()->window());
    }
}

TEST_F(ShareSheetTest, SaveNeverReplacesAFileAlreadyThere) {
    ASSERT_TRUE(DataFolder::makePrivateFolder(sharedItemsFolder()));
    const auto taken = sharedItemsFolder() / "shared-1.txt";
    // A file already named shared-1.txt is put in place; both saves must pick names of their own,
    // distinct from each other and from it, and leave its contents alone.
    std::ofstream(taken) << "kept";
    auto first = saveSharedItem(ActivityItem::plainText("one"));
    auto second = saveSharedItem(ActivityItem::plainText("two"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_NE(*first, taken);
    EXPECT_EQ(contentsOf(taken), "kept");
    EXPECT_EQ(contentsOf(*second), "two");
}

TEST_F(ShareSheetTest, CancelWritesNothingAndDismisses) {
    presentSheet({ActivityItem::jpegImage(smallJpeg())});
    driver.tapText("Cancel");
    driver.advance(kModalTransitionDuration);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->completed);
    EXPECT_EQ(outcome->activityType, "");
    EXPECT_TRUE(outcome->savedFiles.empty());
    // Cancelling never creates the shared folder.
    EXPECT_FALSE(fs::exists(sharedItemsFolder()));
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

// The sheet speaks the application's language and sets its text from that language's side.
TEST_F(ShareSheetTest, TheSheetSpeaksTheInterfaceLanguage) {
    struct Case {
        std::string language, save, cancel;
        TextAlignment alignment;
    };
    // Persian labels come with right-aligned preview text and English with left-aligned; the
    // preview is the Label held as the content of the sheet's ServiceSheetView.
    for (const auto& c : {Case{"fa", "ذخیره", "انصراف", TextAlignment::Right},
                          Case{"en", "Save", "Cancel", TextAlignment::Left}}) {
        SCOPED_TRACE(c.language);
        setInterfaceLanguage(c.language);
        auto sheet = presentSheet({ActivityItem::plainText("سلام")});
        auto preview = std::dynamic_pointer_cast<Label>(
            std::dynamic_pointer_cast<ServiceSheetView>(sheet->view())->content());
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->textAlignment(), c.alignment);
        EXPECT_TRUE(driver.findText(c.save));
        driver.tapText(c.cancel);
        driver.advance(kModalTransitionDuration);
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    }
}

TEST_F(ShareSheetTest, ASaveThatCannotWriteReportsTheFailureAndStillDismisses) {
    // A plain file sits where the Shared folder goes, so the save cannot create it; the outcome
    // still names the save activity, is not completed, carries an error, and the sheet still
    // leaves.
    std::ofstream(DataFolder::root() / "Shared") << "a file where the folder goes";
    presentSheet({ActivityItem::plainText("x")});
    driver.tapText("Save");
    driver.advance(kModalTransitionDuration);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->completed);
    EXPECT_EQ(outcome->activityType, UIActivityTypeSaveToSharedFolder);
    EXPECT_NE(outcome->error, "");
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(ShareSheetTest, TheDoubleRecordsWhatTheScreenHandedOverAndFinishesAsTold) {
    // The recording double, alive for the whole test, captures each sheet presented and what it
    // was given; excluded types come back as their string forms.
    testing_support::RecordingShareSheets sheets;
    const auto jpeg = smallJpeg();
    presentSheet({ActivityItem::jpegImage(jpeg)})
        ->setExcludedActivityTypes({UIActivityTypePostToFacebook, UIActivityTypePostToTwitter});
    ASSERT_EQ(sheets.sheets().size(), 1u);
    const auto& items = sheets.last()->activityItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, ActivityItem::Kind::JpegImage);
    EXPECT_EQ(items[0].jpegData, jpeg);
    EXPECT_EQ(sheets.last()->excludedActivityTypes(),
              (std::vector<std::string>{"activity.post-to-facebook", "activity.post-to-twitter"}));

    // Cancel finishes the sheet, so the save that follows changes nothing: the outcome stays not
    // completed and no folder is made.
    sheets.cancel();
    sheets.save(); // a finished sheet stays finished
    driver.advance(kModalTransitionDuration);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->completed);
    EXPECT_FALSE(fs::exists(sharedItemsFolder()));
}

TEST_F(ShareSheetTest, ExcludingSaveHidesIt) {
    auto sheet = presentSheet({ActivityItem::plainText("x")});
    sheet->setExcludedActivityTypes({UIActivityTypeSaveToSharedFolder});
    // Once the save type is excluded the Save button is gone, and calling save() directly leaves
    // the sheet unfinished.
    EXPECT_FALSE(driver.findText("Save"));
    sheet->save();
    EXPECT_FALSE(sheet->isFinished());
}

TEST_F(ShareSheetTest, InAPopoverEitherButtonDismissesThePopover) {
    for (const char* button : {"Save", "Cancel"}) {
        SCOPED_TRACE(button);
        outcome.reset();
        driver.showScreen(screen, false);
        auto sheet = ActivityViewController::create({ActivityItem::plainText("x")});
        sheet->setCompletionHandler([this](const ActivityOutcome& o) { outcome = o; });
        auto popover = PopoverController::create(sheet);
        // The popover hangs from a zero-size rect in the screen's view; either button closes it
        // after the popover transition, and only Save counts as completed.
        popover->presentPopoverFromRect(Rect(160, 100, 0, 0), screen->view(), PopoverArrowDirectionAny,
                                        false);
        driver.tapText(button);
        driver.advance(kPopoverTransitionDuration);
        EXPECT_FALSE(popover->isPopoverVisible());
        EXPECT_FALSE(sheet->view()->window());
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->completed, std::string(button) == "Save");
    }
}

} // namespace
} // namespace share_sheet_test
