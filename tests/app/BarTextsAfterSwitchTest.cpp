// The bars' texts after she switches the language or the font size in the settings, or resets them:
// the bar of the screen in front and the bars of every screen she opens afterwards (a titled toolbar's
// buttons too) draw in the chosen language's font at the chosen size, not in the launch's font.
#include "accounts/BKAccountManagementViewController.h"
#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "settings_info/BKSettingViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/BKChangeLanguageViewController.h"
#include "ui/BKChangeThemeViewController.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"
#include "ui/VXButton.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bar_texts_after_switch_test {
namespace {

using Settings = BKSettingViewController;

constexpr int kEnglish = 1;
constexpr int kPersian = 0;
// The theme screen's section of font sizes.
constexpr int kSizeSection = 1;

std::string shown(const platform::Font& font) {
    std::ostringstream text;
    text << font.name << " " << font.pointSize;
    return text.str();
}

// A text a bar shows, and the font it is drawn in.
struct BarText {
    std::string text;
    platform::Font font;
};

void addBarTexts(const platform::View& bar, std::vector<BarText>& texts) {
    for (const auto& view : bar.subviews()) {
        if (const auto* title = dynamic_cast<const platform::BarTitleView*>(view.get()))
            texts.push_back({title->text(), title->textStyle().font});
        else if (const auto* button = dynamic_cast<const platform::BarItemView*>(view.get());
                 button && !button->shownTitle().empty())
            texts.push_back({button->shownTitle(), button->titleStyle().font});
    }
}

// Every text of the navigation bar and of the toolbar when it shows, as they are drawn.
std::vector<BarText> barTexts(platform::NavigationController& navigation) {
    std::vector<BarText> texts;
    navigation.navigationBar().layoutIfNeeded();
    addBarTexts(navigation.navigationBar(), texts);
    if (!navigation.isToolbarHidden()) {
        navigation.toolbar().layoutIfNeeded();
        addBarTexts(navigation.toolbar(), texts);
    }
    return texts;
}

// A registered customer of an earlier run on a device, in a language and at a font size, logged in to
// the main menu as the login leaves her.
struct Session {
    Session(platform::DeviceProfile device, int language, std::int64_t fontSize)
        : env(testing_support::TestEnvironment::Options{device}) {
        driver.launchAfterEarlierRun([&](BKUtility& utility) {
            utility.setLanguage(language);
            utility.setFontSize(fontSize);
            utility.setMobileNumber("989121110001");
            utility.setCode("Q7m2Kd83");
        });
        auto menu = platform::ViewController::make<BKMainViewController>();
        menu->setDoNotUpdateAccInBackground(true);
        BKFlipWindowRootTo(menu);
        driver.advance(0.8);
    }

    template <class Screen> std::shared_ptr<Screen> screenInFront() {
        auto screen = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
        EXPECT_TRUE(screen) << "in front: "
                            << (driver.visibleScreen() ? driver.visibleScreen()->className() : "");
        return screen;
    }

    // The settings, through the main menu's settings tile.
    std::shared_ptr<Settings> openSettings() {
        auto menu = screenInFront<BKMainViewController>();
        if (!menu)
            return nullptr;
        auto tile = driver.findView([](const platform::View& view) {
            return dynamic_cast<const VXButton*>(&view) && view.tag() == 6;
        });
        driver.tap(tile);
        driver.advance(1); // the tile shows its tap before the push
        return screenInFront<Settings>();
    }

    void tapRowAndWait(const std::shared_ptr<platform::TableView>& table, platform::IndexPath row) {
        driver.tapRow(table, row);
        driver.advance(platform::kPushTransitionDuration);
    }

    // The language screen from the settings, and her choice of `language` on it.
    void chooseLanguage(Settings& settings, int language) {
        tapRowAndWait(settings.tableView(), {Settings::kGeneralSection, Settings::kLanguageRow});
        auto languages = screenInFront<BKChangeLanguageViewController>();
        ASSERT_TRUE(languages);
        driver.tapRow(languages->tableView(), {0, language});
        EXPECT_EQ(BKUtility::sharedUtility().Language(), language);
    }

    // The theme screen from the settings, and her choice of the size row `row` on it.
    void chooseSize(Settings& settings, int row, std::int64_t size) {
        tapRowAndWait(settings.tableView(), {Settings::kThemeSection, 0});
        auto theme = screenInFront<BKChangeThemeViewController>();
        ASSERT_TRUE(theme);
        driver.tapRow(theme->tableView(), {kSizeSection, row});
        EXPECT_EQ(BKUtility::sharedUtility().FontSize(), size);
    }

    // The settings' reset to the first-run settings, confirmed.
    void resetToFirstRun(Settings& settings) {
        driver.tapRow(settings.tableView(), {Settings::kGeneralSection, Settings::kResetRow});
        driver.runUntilIdle();
        driver.tapAlertButton(1);
        driver.advance(1);
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

// The texts of the bars in front are drawn in `font`; at least `least` of them show.
void expectBarTextsIn(Session& session, const platform::Font& font, std::size_t least) {
    auto navigation = session.driver.rootNavigationController();
    ASSERT_TRUE(navigation);
    const auto texts = barTexts(*navigation);
    EXPECT_GE(texts.size(), least) << "on " << session.driver.visibleScreen()->className();
    for (const auto& text : texts)
        EXPECT_EQ(shown(text.font), shown(font))
            << "\"" << text.text << "\" on " << session.driver.visibleScreen()->className();
}

TEST(BarTextsAfterSwitchTest, WhatSheChoosesShowsInTheBarInFrontAndInTheBarsOfEveryScreenOpenedAfterwards) {
    using Choice = std::function<void(Session&, Settings&)>;
    const auto toLanguage = [](int to) {
        return Choice([to](Session& s, Settings& settings) { s.chooseLanguage(settings, to); });
    };
    const auto toSize = [](int row, std::int64_t to) {
        return Choice([row, to](Session& s, Settings& settings) { s.chooseSize(settings, row, to); });
    };
    const Choice reset = [](Session& s, Settings& settings) { s.resetToFirstRun(settings); };
    struct Case {
        std::string name;
        platform::DeviceProfile device;
        int language;
        std::int64_t fontSize;
        Choice choose;
        platform::Font font; // of every bar text afterwards
    };
    const auto phone = platform::DeviceProfile::phone();
    const auto tablet = platform::DeviceProfile::tablet();
    const std::vector<Case> cases = {
        {"phone, English to Persian", phone, kEnglish, 14, toLanguage(kPersian), {"BHoma", 14}},
        {"phone, Persian to English", phone, kPersian, 14, toLanguage(kEnglish), {"Helvetica", 14}},
        {"tablet, English to Persian", tablet, kEnglish, 25, toLanguage(kPersian), {"BHoma", 25}},
        {"tablet, Persian to English", tablet, kPersian, 25, toLanguage(kEnglish), {"Helvetica", 25}},
        {"phone, Persian, to little", phone, kPersian, 14, toSize(0, 12), {"BHoma", 12}},
        {"phone, Persian, to normal", phone, kPersian, 17, toSize(1, 14), {"BHoma", 14}},
        {"phone, English, to big", phone, kEnglish, 14, toSize(2, 17), {"Helvetica", 17}},
        {"phone, English, to huge", phone, kEnglish, 14, toSize(3, 20), {"Helvetica", 20}},
        {"tablet, Persian, to little", tablet, kPersian, 25, toSize(0, 14), {"BHoma", 14}},
        {"tablet, English, to normal", tablet, kEnglish, 25, toSize(1, 20), {"Helvetica", 20}},
        {"tablet, Persian, to big", tablet, kPersian, 14, toSize(2, 25), {"BHoma", 25}},
        {"tablet, English, to huge", tablet, kEnglish, 25, toSize(3, 27), {"Helvetica", 27}},
        // The reset brings back Persian at the device's first-run size.
        {"phone, English and big, reset", phone, kEnglish, 17, reset, {"BHoma", 14}},
        {"tablet, English and little, reset", tablet, kEnglish, 14, reset, {"BHoma", 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session session(c.device, c.language, c.fontSize);
        auto settings = session.openSettings();
        ASSERT_TRUE(settings);
        ASSERT_NO_FATAL_FAILURE(c.choose(session, *settings));
        {
            SCOPED_TRACE("the screen she chose it on, in front");
            expectBarTextsIn(session, c.font, 1);
        }
        if (!std::dynamic_pointer_cast<Settings>(session.driver.visibleScreen())) {
            session.driver.tapBack();
            session.driver.advance(platform::kPushTransitionDuration);
            ASSERT_TRUE(session.screenInFront<Settings>());
        }
        // The account list opened from the settings: its title and its toolbar's three titled buttons.
        session.tapRowAndWait(settings->tableView(),
                              {Settings::kGeneralSection, Settings::kAccountManagementRow});
        ASSERT_TRUE(session.screenInFront<BKAccountManagementViewController>());
        SCOPED_TRACE("a screen opened afterwards");
        expectBarTextsIn(session, c.font, 4);
    }
}

} // namespace
} // namespace bar_texts_after_switch_test
