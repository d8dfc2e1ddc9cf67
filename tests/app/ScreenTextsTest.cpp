// Every screen the application can show opens with a real title and, where its bar has the help
// button, a help text in both languages: a missing key would show the customer the raw key. The help is
// read as she reads it, from what its screen shows: its text view's text and its close button.
#include "app/BKApplicationAssembly.h"
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/view/Button.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TextView.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/EveryScreen.h"
#include "testing/ShippedStrings.h"
#include "testing/ShownTexts.h"
#include "testing/TestEnvironment.h"
#include "ui/BKHelpViewController.h"
#include "ui/BKScreenFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace screen_texts_test {
namespace {

struct Language {
    const char* table;
    int setting;
};

constexpr Language kLanguages[] = {{"en", 1}, {"fa", 0}};

// The help button of the screen's navigation bar, or null when the bar has none.
std::shared_ptr<platform::Button> helpButton(platform::ViewController& screen) {
    for (const auto& item : screen.navigationItem().rightBarButtonItems()) {
        auto button = std::dynamic_pointer_cast<platform::Button>(item->customView());
        const auto image = button ? button->imageForState(platform::ControlStateNormal) : nullptr;
        if (image && image->name() == "help.png")
            return button;
    }
    return nullptr;
}

std::set<std::string> valuesOf(const platform::StringsFileParse& table) {
    std::set<std::string> values;
    for (const auto& [key, value] : table.entries)
        values.insert(value);
    return values;
}

// What a raw key looks like on the bar: the screen's own "<Class>_Title" or a general text key.
bool looksLikeKey(const std::string& title) {
    return title.ends_with("_Title") || title.starts_with("APPLICATION_UI_");
}

class ScreenTextsTest : public ::testing::Test {
protected:
    ScreenTextsTest() {
        BKAssembleApplication();
        BKInstallToolkitBackEnds();
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST_F(ScreenTextsTest, EveryScreenHasATitleAndItsHelpInBothLanguages) {
    const auto screens = testing_support::everyScreen();
    ASSERT_GT(screens.size(), 40u);
    std::set<std::string> checkedWithHelp;
    for (const auto& language : kLanguages) {
        const auto table = testing_support::shippedStringTable(ROVANTA_RESOURCES_DIR, language.table);
        ASSERT_TRUE(table.error.empty()) << table.error;
        const auto texts = valuesOf(table);
        BKUtility::sharedUtility().setLanguage(language.setting);
        for (const auto& entry : screens) {
            SCOPED_TRACE(entry.source + " in " + language.table);
            const auto screen = entry.make();
            ASSERT_TRUE(screen);
            driver.showScreen(screen);
            const auto& item = screen->navigationItem();
            if (!item.titleView()) {
                EXPECT_FALSE(looksLikeKey(item.title())) << screen->className() << " shows " << item.title();
            }
            const auto frame = std::dynamic_pointer_cast<BKScreenFrame>(screen);
            if (!frame || !helpButton(*screen))
                continue;
            checkedWithHelp.insert(screen->className());
            // A screen that presents something as it loads (the QR request reader opens the camera) is
            // seen once that is closed, as the customer closes it.
            if (const auto presented = screen->navigationController()->presentedViewController()) {
                driver.advance(1);
                presented->dismissViewControllerAnimated(false);
            }
            // A missing help text would show its key, which is no text of the table. The button's own
            // action: a tap could land on whatever a screen lays over its bar while it loads.
            frame->btnHelp_tap();
            const auto shown = std::dynamic_pointer_cast<BKHelpViewController>(
                screen->navigationController()->presentedViewController());
            if (!shown) {
                ADD_FAILURE() << screen->className() << "'s help button opened no help";
                continue;
            }
            EXPECT_TRUE(texts.count(shown->helpString()))
                << screen->className() << " has no help text; it shows \"" << shown->helpString() << "\"";
            driver.advance(1);
            bool helpTextShown = false;
            for (const auto& text : testing_support::shownTexts(*shown->view())) {
                helpTextShown |= dynamic_cast<const platform::TextView*>(text.view) != nullptr;
                EXPECT_TRUE(texts.count(text.text))
                    << screen->className() << "'s help shows \"" << text.text << "\", no text of the table";
            }
            // The main menu's help is coach marks round the bar's buttons, with captions of their own.
            EXPECT_TRUE(helpTextShown || shown->isMainPage())
                << screen->className() << "'s help shows no text";
            shown->dismissViewControllerAnimated(false);
        }
    }
    EXPECT_FALSE(checkedWithHelp.empty());
}

} // namespace
} // namespace screen_texts_test
