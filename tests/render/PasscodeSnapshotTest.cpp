/*
 * Compares passcode screens, drawn at two pixels a point, with stored pictures. The first suite
 * covers a login and a first-run creation in each language. The second covers the reset form at
 * font size 20. Each test writes the language, mobile number and user code into the shared utility
 * before the screen is made and shown; the reset test also writes the font size. Both fixtures
 * install real text metrics for their lifetime and clear them afterwards.
 */
#include "core/BKUtility.h"
#include "onboarding/BKNewResetPasscodeViewController.h"
#include "onboarding/BKPassCodeViewController.h"
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <string>

namespace passcode_snapshot_test {
namespace {

// Each value drives one test, which is named by its reference.
struct PasscodePicture {
    const char* reference;
    // 0 for the Persian references and 1 for the English ones.
    int language;
    // Empty: the end of a first run (a new passcode and its confirmation); else a login.
    const char* userCode;
};

// The passcode screen as the customer sees it on a phone, laid out and drawn with the real fonts.
class PasscodeSnapshotTest : public ::testing::TestWithParam<PasscodePicture> {
protected:
    // Real metrics make text wrap and measure as it is drawn; the destructor resets the shared
    // setting so that later tests do not inherit it.
    PasscodeSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
    }
    ~PasscodeSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    // Declared before driver, which is built from it, so the member order must stay as it is.
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_P(PasscodeSnapshotTest, MatchesItsReference) {
    // Every setting is written before the screen is made and shown, so that the screen is laid out
    // with them.
    auto& utility = BKUtility::sharedUtility();
    utility.setLanguage(GetParam().language);
    utility.setMobileNumber("989121110001");
    utility.setCode(GetParam().userCode);
    driver.showScreen(platform::ViewController::make<BKPassCodeViewController>());
    driver.advance(1);
    // Two pixels a point, the scale used for phones.
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, GetParam().reference);
}

// The name generator returns each reference, so the references must stay unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LoginAndCreation, PasscodeSnapshotTest,
                         ::testing::Values(PasscodePicture{"passcode_login_fa", 0, "Q7m2Kd83"},
                                           PasscodePicture{"passcode_login_en", 1, "Q7m2Kd83"},
                                           PasscodePicture{"passcode_creation_fa", 0, ""},
                                           PasscodePicture{"passcode_creation_en", 1, ""}),
                         [](const ::testing::TestParamInfo<PasscodePicture>& info) {
                             return std::string(info.param.reference);
                         });

// The reset's own form at the phone's largest text size, where its new-passcode header (what to do,
// then the rule on a line of its own) is longest.
class PasscodeResetFormSnapshotTest : public ::testing::TestWithParam<PasscodePicture> {
protected:
    PasscodeResetFormSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
    }
    ~PasscodeResetFormSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_P(PasscodeResetFormSnapshotTest, MatchesItsReference) {
    auto& utility = BKUtility::sharedUtility();
    utility.setLanguage(GetParam().language);
    // Written alongside the language and before the screen is made, so the form's header is laid
    // out at this size.
    utility.setFontSize(20);
    utility.setMobileNumber("989121110001");
    utility.setCode(GetParam().userCode);
    driver.showScreen(platform::ViewController::make<BKNewResetPasscodeViewController>());
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, GetParam().reference);
}

// Both values use the login code, so the reset form is pictured for a customer who already has a
// passcode.
INSTANTIATE_TEST_SUITE_P(
    PersianAndEnglish, PasscodeResetFormSnapshotTest,
    ::testing::Values(PasscodePicture{"passcode_reset_form_largest_font_fa", 0, "Q7m2Kd83"},
                      PasscodePicture{"passcode_reset_form_largest_font_en", 1, "Q7m2Kd83"}),
    [](const ::testing::TestParamInfo<PasscodePicture>& info) { return std::string(info.param.reference); });

} // namespace
} // namespace passcode_snapshot_test
