/*
 * Drives a first run's mobile-number and verification screens, types a value, closes the keyboard,
 * and compares a two-pixels-a-point drawing of size 320 by 568 against a named reference. The
 * fixture installs Pango text metrics for its lifetime and clears them in its destructor. It owns
 * its own TestEnvironment and a Driver bound to it. Each parameter picks the screen, the language
 * and, optionally, a text size.
 */
#include "core/BKUtility.h"
#include "onboarding/BKMobileViewController.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <string>

namespace registration_snapshot_test {
namespace {

enum class RegistrationScreen { MobileNumber, Verification };

// In the instantiation below, language 0 goes with the _fa pictures and 1 with the _en ones.
struct RegistrationPicture {
    const char* reference;
    RegistrationScreen screen;
    int language;
    // The text size chosen on the theme screen; 0 keeps the first run's.
    int fontSize = 0;
};

// The mobile-number and verification screens of a first run with a value typed, laid out and drawn
// with the real fonts, the keyboard closed.
class RegistrationSnapshotTest : public ::testing::TestWithParam<RegistrationPicture> {
protected:
    RegistrationSnapshotTest() {
        // Text is measured with Pango for this test only. The destructor resets the shared metrics
        // to null.
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
    }
    ~RegistrationSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    // env is declared before driver, so it is constructed first and destroyed last, and it
    // outlives the driver that holds it.
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_P(RegistrationSnapshotTest, MatchesItsReference) {
    auto& utility = BKUtility::sharedUtility();
    utility.setLanguage(GetParam().language);
    utility.setCode("");
    // A fontSize of 0 leaves the size untouched, so the four pictures without one use the first
    // run's size. The two at 20 use the largest size.
    if (GetParam().fontSize != 0)
        utility.setFontSize(GetParam().fontSize);
    std::shared_ptr<platform::ViewController> screen;
    if (GetParam().screen == RegistrationScreen::MobileNumber) {
        auto mobile = platform::ViewController::make<BKMobileViewController>();
        driver.showScreen(mobile);
        driver.advance(1);
        driver.type("9121234567");
        screen = mobile;
    } else {
        auto verify = platform::ViewController::make<BKVerifyViewController>();
        driver.showScreen(verify);
        driver.advance(1);
        driver.type("48213");
        screen = verify;
    }
    // Closing the keyboard and then advancing once means the picture holds the laid-out screen
    // without the keyboard.
    screen->view()->endEditing(true);
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    // Checks the size separately, so a window of the wrong size fails on its own rather than only
    // as a picture difference.
    EXPECT_EQ(picture->size(), (platform::Size{320, 568}));
    render_testing::expectSnapshotMatches(*picture, GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(
    PersianAndEnglish, RegistrationSnapshotTest,
    ::testing::Values(
        RegistrationPicture{"registration_mobile_fa", RegistrationScreen::MobileNumber, 0},
        RegistrationPicture{"registration_mobile_en", RegistrationScreen::MobileNumber, 1},
        // The phone's largest text size, where the note under the number takes two lines.
        RegistrationPicture{"registration_mobile_largest_font_fa", RegistrationScreen::MobileNumber, 0, 20},
        RegistrationPicture{"registration_mobile_largest_font_en", RegistrationScreen::MobileNumber, 1, 20},
        RegistrationPicture{"registration_verify_fa", RegistrationScreen::Verification, 0},
        RegistrationPicture{"registration_verify_en", RegistrationScreen::Verification, 1}),
    [](const ::testing::TestParamInfo<RegistrationPicture>& info) {
        // The reference name becomes the test's name, so each must be unique and made only of
        // letters, digits and underscores, as GoogleTest requires.
        return std::string(info.param.reference);
    });

} // namespace
} // namespace registration_snapshot_test
