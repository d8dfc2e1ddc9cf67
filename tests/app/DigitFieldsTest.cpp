// Every field that takes digits, on every screen the application shows, reads Persian and Arabic-Indic
// digits as the ASCII ones: pasted, or typed a key at a time where its keyboard has such keys, they
// leave the field showing and holding what the ASCII digits leave, so that its checks, its refusals and
// its request are those of the ASCII digits. Only the names of saved entries, kept on the device, keep
// what is typed as it is.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/EveryScreen.h"
#include "testing/PlainNumberPad.h"
#include "testing/StoredAccounts.h"
#include "testing/TestEnvironment.h"
#include "testing/TextEntry.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace digit_fields_test {
namespace {

using testing_support::TextEntry;

// The digits put in, in three scripts: ASCII, Persian and Arabic-Indic.
constexpr const char* kAscii = "13579";
constexpr const char* kPersian = "\u06F1\u06F3\u06F5\u06F7\u06F9";
constexpr const char* kArabicIndic = "\u0661\u0663\u0665\u0667\u0669";

// The captions of the rows that take names kept as typed.
constexpr const char* kFreeTextCaptions[] = {"APPLICATION_UI_AUTOCOMP_NEW_NAME", "APPLICATION_UI_CARDNAME",
                                             "APPLICATION_UI_ACCOUNTNAME",       "APPLICATION_UI_SHEBANAME",
                                             "APPLICATION_UI_TASHILATNAME",      "APPLICATION_UI_BILLNAME"};

// The first `count` characters of one of the digit texts (each digit one character).
std::string firstDigits(const char* digits, std::size_t count) {
    const auto keys = testing_support::keysOf(digits);
    std::string first;
    for (std::size_t i = 0; i < count && i < keys.size(); ++i)
        first += keys[i];
    return first;
}

void collectFields(platform::View& view, std::vector<std::shared_ptr<platform::TextField>>& fields) {
    // Receipts and summaries show their values in fields no finger reaches.
    if (view.isHidden() || !view.isUserInteractionEnabled())
        return;
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(view.shared_from_this());
        field && field->isEnabled())
        fields.push_back(field);
    for (const auto& subview : view.subviews())
        collectFields(*subview, fields);
}

// The caption of the caption-and-field row that holds `field`, "" for a field of no such row.
std::string captionOf(const platform::TextField& field) {
    for (auto view = field.superview(); view; view = view->superview()) {
        if (const auto* cell = dynamic_cast<const BKTextFieldCell*>(view.get())) {
            const auto caption =
                &field == cell->textValue2().get() ? cell->customTextLabel2() : cell->customTextLabel();
            return caption ? caption->text() : std::string();
        }
    }
    return {};
}

bool isFreeText(const platform::TextField& field) {
    const std::string caption = captionOf(field);
    for (const char* key : kFreeTextCaptions) {
        if (!caption.empty() && caption == BKLocalizedString(key))
            return true;
    }
    return false;
}

class DigitFieldsTest : public ::testing::Test {
protected:
    DigitFieldsTest() {
        // A screen tall enough that every row of a form is on it.
        auto device = platform::DeviceProfile::current();
        device.screenSize = platform::Size{320, 2400};
        platform::DeviceProfile::setCurrent(device);
        BKAssembleApplication();
        BKInstallToolkitBackEnds();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        BKUtility::sharedUtility().setLanguage(1);
        EXPECT_TRUE(testing_support::storeAccount("0100123456000", "j1", "01"));
    }

    // What `field` shows once `text` is put in as `entry`, on a field emptied first.
    static std::string shownAfter(platform::TextField& field, const std::string& text, TextEntry entry) {
        testing_support::enterText(field, text, entry);
        return field.text();
    }

    // Puts the digits into `field` in every script and way its keyboard allows; a failure for every
    // entry that leaves it otherwise than the ASCII digits do. False when the field takes no digit.
    static bool expectDigitsOfEveryScriptRead(platform::TextField& field, const std::string& where) {
        // As many digits as the field takes: a password of four refuses five at once.
        std::size_t count = 5;
        std::string ascii;
        for (; count > 0; --count) {
            ascii = shownAfter(field, firstDigits(kAscii, count), TextEntry::Pasted);
            if (!ascii.empty())
                break;
        }
        if (count == 0)
            return false;
        for (const char* script : {kPersian, kArabicIndic}) {
            const std::string digits = firstDigits(script, count);
            EXPECT_EQ(shownAfter(field, digits, TextEntry::Pasted), ascii) << where << ", pasted " << digits;
            if (platform::keyboardTypeAccepts(field.keyboardType(), digits)) {
                const std::string typed = shownAfter(field, firstDigits(kAscii, count), TextEntry::Typed);
                EXPECT_EQ(shownAfter(field, digits, TextEntry::Typed), typed)
                    << where << ", typed " << digits;
            }
        }
        return true;
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(DigitFieldsTest, EveryFieldThatTakesDigitsReadsThoseOfEveryScriptAsTheAsciiOnes) {
    // The plain number pad of a system before 10 has the digit keys of every script; the fields that
    // keep the ASCII-capable pad on every system take Persian digits only in a paste.
    const testing_support::PlainNumberPad keysOfEveryScript;
    std::set<std::string> freeTextSeen;
    int digitFields = 0;
    for (const auto& entry : testing_support::everyScreen()) {
        SCOPED_TRACE(entry.source);
        const auto screen = entry.make();
        ASSERT_TRUE(screen);
        driver.showScreen(screen);
        // What a screen presents as it loads (the QR request's camera) is closed as the customer closes it.
        if (const auto presented = screen->navigationController()->presentedViewController()) {
            driver.advance(1);
            presented->dismissViewControllerAnimated(false);
        }
        driver.advance(1);
        std::vector<std::shared_ptr<platform::TextField>> fields;
        collectFields(*screen->view(), fields);
        for (const auto& field : fields) {
            const std::string where =
                entry.source + " \"" + captionOf(*field) + "\" (" + field->placeholder() + ")";
            if (isFreeText(*field)) {
                freeTextSeen.insert(captionOf(*field));
                EXPECT_EQ(shownAfter(*field, kPersian, TextEntry::Pasted), kPersian)
                    << where << " keeps its words";
                continue;
            }
            if (expectDigitsOfEveryScriptRead(*field, where))
                ++digitFields;
        }
        driver.advance(1);
    }
    // Every screen's rows were reached: the forms' digit rows and the fields of the other screens.
    EXPECT_GT(digitFields, 120);
    EXPECT_FALSE(freeTextSeen.empty());
}

} // namespace
} // namespace digit_fields_test
