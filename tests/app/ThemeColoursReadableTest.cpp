// No colour the theme screen offers hides a text. She chooses colours as a customer does (Settings,
// "Change colours and size", a colour's row, a row of the colour screen, back), and every text of the
// screens in front, drawn with the real fonts, reads at 3:1 or more against what is drawn under its
// letters: the settings and the own-account transfer form (captions, the account row, what she types,
// a placeholder) on every background offered with every text colour offered, in both languages; the bar's
// title, the drop-down menu and the form's send row on every bar colour; the main menu's tiles on every
// menu colour and with every text colour, on a phone and on a tablet, whose tiles stand on a picture.
#include "core/BKReadableColor.h"
#include "core/BKUtility.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Application.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/Window.h"
#include "settings_info/BKSettingViewController.h"
#include "testing/Driver.h"
#include "testing/StoredAccounts.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "testing/TextContrast.h"
#include "testing/TextEntry.h"
#include "transfers/BKTransferToAccountViewController.h"
#include "ui/BKChangeThemeViewController.h"
#include "ui/BKColorSelectionViewController.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTheme.h"
#include "ui/VXButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace theme_colours_readable_test {
namespace {

using Settings = BKSettingViewController;
using Colors = BKColorSelectionViewController;
using Form = BKTransferToAccountViewController;

struct Language {
    const char* name;
    int setting;
};
constexpr Language kLanguages[] = {{"English", 1}, {"Persian", 0}};

// Every row of the colour screen: the organisation colour, then the palette.
std::vector<platform::IndexPath> colourRows() {
    std::vector<platform::IndexPath> rows{{0, 0}};
    for (int row = 0; row < Colors::paletteCount(); ++row)
        rows.push_back({1, row});
    return rows;
}

std::string named(platform::IndexPath row) {
    return row.section == 0 ? "the organisation colour" : "palette colour " + std::to_string(row.row);
}

// A registered customer of an earlier run with one account, in a language, on the main menu, texts
// measured with the real fonts.
class Session {
public:
    Session(platform::DeviceProfile device, int language)
        : env(testing_support::TestEnvironment::Options{std::move(device)}) {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        driver.launchAfterEarlierRun([&](BKUtility& utility) {
            utility.setLanguage(language);
            utility.setMobileNumber("989121110001");
            utility.setCode("Q7m2Kd83");
        });
        EXPECT_TRUE(testing_support::storeAccount("0300123459941", "p3", "03"));
        auto menu = platform::ViewController::make<BKMainViewController>();
        menu->setDoNotUpdateAccInBackground(true);
        BKFlipWindowRootTo(menu);
        driver.advance(1);
    }
    ~Session() { platform::TextMetrics::setShared(nullptr); }

    template <class Screen> std::shared_ptr<Screen> inFront() {
        auto screen = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
        EXPECT_TRUE(screen) << "in front: "
                            << (driver.visibleScreen() ? driver.visibleScreen()->className() : "");
        return screen;
    }

    void tapRowAndWait(const std::shared_ptr<platform::TableView>& table, platform::IndexPath row) {
        driver.tapRow(table, row);
        driver.advance(1);
    }

    void back() {
        driver.tapBack();
        driver.advance(1);
    }

    // The settings, through the main menu's settings tile.
    std::shared_ptr<Settings> openSettings() {
        auto tile = driver.findView([](const platform::View& view) {
            return dynamic_cast<const VXButton*>(&view) && view.tag() == 6;
        });
        driver.tap(tile);
        driver.advance(2); // the tile shows its tap before the push
        return inFront<Settings>();
    }

    // From the settings: the theme screen, the colour screen of `item`, her choice of `row` there, and
    // back to the settings.
    void chooseColour(std::int32_t item, platform::IndexPath row) {
        auto settings = inFront<Settings>();
        ASSERT_TRUE(settings);
        tapRowAndWait(settings->tableView(), {Settings::kThemeSection, 0});
        auto theme = inFront<BKChangeThemeViewController>();
        ASSERT_TRUE(theme);
        tapRowAndWait(theme->tableView(), {0, item});
        auto colours = inFront<Colors>();
        ASSERT_TRUE(colours);
        driver.tapRow(colours->tableView(), row);
        back();
        back();
    }

    // The own-account transfer form pushed over the screen in front as its menu pushes it, with her one
    // account chosen and an amount typed; the password row keeps its placeholder.
    std::shared_ptr<Form> openFilledForm() {
        auto form = std::dynamic_pointer_cast<Form>(BKInstantiateLanguageScreen("toaccountViewController"));
        EXPECT_TRUE(form);
        if (!form)
            return nullptr;
        driver.rootNavigationController()->pushViewController(form, true);
        driver.advance(1);
        tapRowAndWait(form->tableView(), {Form::kAccountSection, 0});
        auto amount =
            testing_support::textFieldAt(*form->tableView(), {Form::kFieldSection, Form::kAmountTag});
        EXPECT_TRUE(amount);
        if (amount)
            testing_support::typeKeyByKey(driver, amount, "2500000");
        form->view()->endEditing(true);
        driver.advance(1);
        return form;
    }

    // Fails for each text shown now that reads under the least contrast on what it stands on; counts the
    // texts read.
    void expectEveryTextReadable(const std::string& where, std::size_t least) {
        std::size_t read = 0;
        for (const auto& window : platform::Application::shared().windows()) {
            if (window->isHidden())
                continue;
            for (const auto& text : testing_support::textsOnTheirBackgrounds(*window)) {
                // A text partly under an open menu is read once the menu has gone.
                if (text.shown.cut.starts_with("partly under"))
                    continue;
                ++read;
                EXPECT_GE(text.contrast, kBKLeastTextContrast)
                    << where << ": \"" << text.shown.text << "\" in "
                    << testing_support::describeColor(text.shown.color) << " on "
                    << testing_support::describeColor(text.behind);
            }
        }
        EXPECT_GE(read, least) << where;
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

TEST(ThemeColoursReadableTest, SettingsAndATransferFormReadOnEveryBackgroundWithEveryTextColour) {
    for (const auto& language : kLanguages) {
        Session session(platform::DeviceProfile::phone(), language.setting);
        ASSERT_TRUE(session.openSettings());
        for (const auto background : colourRows()) {
            session.chooseColour(Colors::kBackgroundColor, background);
            for (const auto text : colourRows()) {
                session.chooseColour(Colors::kFontColor, text);
                const std::string where = std::string(language.name) + ", background " + named(background) +
                                          ", text " + named(text);
                session.expectEveryTextReadable("the settings in " + where, 10);
                ASSERT_TRUE(session.openFilledForm());
                session.expectEveryTextReadable("the transfer form in " + where, 8);
                session.back();
            }
        }
    }
}

TEST(ThemeColoursReadableTest, BarsMenuAndSendRowReadOnEveryBarColour) {
    for (const auto& language : kLanguages) {
        Session session(platform::DeviceProfile::phone(), language.setting);
        auto settings = session.openSettings();
        ASSERT_TRUE(settings);
        for (const auto bar : colourRows()) {
            session.chooseColour(Colors::kTopColor, bar);
            const std::string where = std::string(language.name) + " on bar " + named(bar);
            session.driver.tap(settings->imgmenu());
            session.driver.advance(1);
            session.expectEveryTextReadable("the settings with its menu open, " + where, 9);
            session.driver.tap(settings->imgmenu());
            session.driver.advance(1);
            ASSERT_TRUE(session.openFilledForm());
            session.expectEveryTextReadable("the transfer form, " + where, 8);
            session.back();
        }
    }
}

// On a phone the tiles' titles stand on the background, on a tablet on the backdrop's picture.
TEST(ThemeColoursReadableTest, TileTitlesReadOnEveryMenuColourAndWithEveryTextColour) {
    for (const auto& device : {platform::DeviceProfile::phone(), platform::DeviceProfile::tablet()}) {
        const std::string on =
            device.userInterfaceIdiom == platform::UserInterfaceIdiom::Pad ? "a tablet" : "a phone";
        Session session(device, kLanguages[0].setting);
        for (const auto& [item, what] :
             {std::pair{Colors::kMenuColor, "menu "}, std::pair{Colors::kFontColor, "text "}}) {
            for (const auto row : colourRows()) {
                ASSERT_TRUE(session.openSettings());
                session.chooseColour(item, row);
                session.back();
                session.expectEveryTextReadable("the main menu on " + on + ", " + what + named(row), 7);
            }
        }
        // Her darkest background with every text colour.
        ASSERT_TRUE(session.openSettings());
        session.chooseColour(Colors::kBackgroundColor, {1, 5});
        for (const auto row : colourRows()) {
            session.chooseColour(Colors::kFontColor, row);
            session.back();
            session.expectEveryTextReadable("the main menu on black on " + on + ", text " + named(row), 7);
            ASSERT_TRUE(session.openSettings());
        }
    }
}

} // namespace
} // namespace theme_colours_readable_test
