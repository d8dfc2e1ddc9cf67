// At every font size the settings offer, in English and in Persian, every screen shows each of its
// texts whole (on one line, or wrapped or shrunk into its frame) and no two of its texts cross.
// Texts are laid out with the real fonts, as the window draws them.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/view/Application.h"
#include "platform/view/MapView.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"
#include "settings_info/BKAddressAnnotation.h"
#include "settings_info/BKGyroMapViewController.h"
#include "testing/Driver.h"
#include "testing/EveryScreen.h"
#include "testing/NearbyMapFix.h"
#include "testing/ShownTexts.h"
#include "testing/StoredAccounts.h"
#include "testing/TestEnvironment.h"
#include "ui/BKChangeThemeViewController.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace text_fit_test {
namespace {

struct Language {
    const char* name;
    int setting;
};

constexpr Language kLanguages[] = {{"English", 1}, {"Persian", 0}};

// Letters whose extents cross by no more than this, either way, only touch.
constexpr double kTouchingSlack = 1;

class TextFitTest : public ::testing::Test {
protected:
    TextFitTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKInstallToolkitBackEnds();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        EXPECT_TRUE(testing_support::storeAccount("0100123456000", "j1", "01"));
        EXPECT_TRUE(testing_support::storeAccount("0300987654000", "k2", "03"));
    }
    ~TextFitTest() override { platform::TextMetrics::setShared(nullptr); }

    // The sizes the theme screen's font rows offer on this device.
    static std::vector<std::int64_t> offeredFontSizes() {
        auto theme =
            platform::ViewController::make<BKChangeThemeViewController>(platform::TableViewStyle::Grouped);
        theme->view();
        return theme->fontsize();
    }

    // Fails for every text shown in a window that is cut and for every two texts of one window that
    // cross, naming `where`. Each window is read on its own: an alert's window covers the screen.
    static void expectTextsWholeAndApart(const std::string& where) {
        for (const auto& window : platform::Application::shared().windows()) {
            if (window->isHidden())
                continue;
            const auto texts = testing_support::shownTexts(*window);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                if (!texts[i].cut.empty())
                    ADD_FAILURE() << where << ": \"" << texts[i].text << "\" is cut (" << texts[i].cut << ")";
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    if (testing_support::textsOverlap(texts[i], texts[j], kTouchingSlack))
                        ADD_FAILURE() << where << ": \"" << texts[i].text << "\" and \"" << texts[j].text
                                      << "\" overlap";
            }
        }
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    // The customer's accounts, which the forms offer as sources (without them a form says there are none).
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(TextFitTest, EveryScreenShowsItsTextsWholeAndApartAtEveryFontSize) {
    const auto sizes = offeredFontSizes();
    ASSERT_EQ(sizes.size(), 4u);
    for (const auto& language : kLanguages) {
        BKUtility::sharedUtility().setLanguage(language.setting);
        const auto screens = testing_support::everyScreen(BKLanguageStoryboardName());
        ASSERT_GT(screens.size(), 40u);
        for (const std::int64_t size : sizes) {
            BKUtility::sharedUtility().setFontSize(size);
            for (const auto& entry : screens) {
                const auto screen = entry.make();
                ASSERT_TRUE(screen) << entry.source;
                driver.showScreen(screen);
                driver.advance(1);
                // What a screen presents as it loads (the camera of a code reader) is closed first.
                if (const auto presented = screen->navigationController()->presentedViewController()) {
                    presented->dismissViewControllerAnimated(false);
                    driver.advance(1);
                }
                expectTextsWholeAndApart(entry.source + " at " + std::to_string(size) + " points in " +
                                         language.name);
            }
        }
    }
}

// The map's panel shows a tapped branch's address on up to two lines above its telephone.
TEST_F(TextFitTest, TheNearbyMapShowsABranchsAddressAndTelephoneApartAtEveryFontSize) {
    const auto sizes = offeredFontSizes();
    for (const auto& language : kLanguages) {
        BKUtility::sharedUtility().setLanguage(language.setting);
        for (const std::int64_t size : sizes) {
            BKUtility::sharedUtility().setFontSize(size);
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
            expectTextsWholeAndApart("the nearby map at " + std::to_string(size) + " points in " +
                                     language.name);
        }
    }
}

} // namespace
} // namespace text_fit_test
